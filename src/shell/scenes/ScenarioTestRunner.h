#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Config.h"

namespace Ruridid {

/// Plays its scene when that is started on its own (`--scene NAME`), with run arguments from the scene file.
class ScenarioTestRunner : public Component {
public:
    virtual Promise<> LoadAsync() = 0;
    virtual Promise<> RunScenarioAsync() = 0;
};

/// The run arguments of a scene that is started on its own.
template <class TArgs>
class TestRunnerConfig : public Config {
public:
    const TArgs& Args() const { return _args; }

private:
    TArgs _args;

    BOOST_DESCRIBE_CLASS(TestRunnerConfig, (Config), (), (), (_args))
};

/// The test runner of a scene that has a Scenario. The scenario's result, if it has one, is dropped.
template <class TArgs, class TScenario, class TConfig = TestRunnerConfig<TArgs>>
class SceneScenarioTestRunner : public ScenarioTestRunner {
public:
    const TConfig& TestConfig() const { return *_testConfig; }

    Promise<> LoadAsync() override {
        _scenario->Init(_testConfig->Args());
        co_await _scenario->LoadAsync();
    }

    /// Without `_closeOnScenarioFinish` it never completes, and the scene stays as the scenario left it.
    Promise<> RunScenarioAsync() override {
        _cancellation = PromiseCancellationToken();
        co_await _scenario->RunScenario().WithToken(_cancellation);
        if (!_closeOnScenarioFinish)
            co_await PromiseCompletionSource<>().promise;
    }

    void TerminateScenario() { std::exchange(_cancellation, nullptr).Cancel(); }

private:
    Ref<TConfig> _testConfig;
    Inject<TScenario> _scenario;
    bool _closeOnScenarioFinish = false;
    PromiseCancellationToken _cancellation = nullptr;

    BOOST_DESCRIBE_CLASS(SceneScenarioTestRunner, (ScenarioTestRunner), (), (),
                         (_testConfig, _scenario, _closeOnScenarioFinish))
};

} // namespace Ruridid
