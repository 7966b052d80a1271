#pragma once

#include "core/async/PromiseExtension.h"

namespace Ruridid {

template <class TArgs>
class IScenarioBase {
public:
    virtual ~IScenarioBase() = default;

    virtual void Init(TArgs scenarioArgs) = 0;
    /// Awaited behind the loading screen, while scaled time stands still.
    virtual Promise<> LoadAsync() = 0;
};

template <class TArgs, class TResult = void>
class IScenario : public IScenarioBase<TArgs> {
public:
    virtual Promise<TResult> RunScenario() = 0;
};

/// What a scene's loader delegate looks for.
template <class TArgs>
class IScenarioRunner {
public:
    virtual ~IScenarioRunner() = default;

    virtual Promise<> LoadAsync(TArgs args) = 0;
    /// Starts the scenario without waiting for it.
    virtual void RunScenario() = 0;
};

/// The life of a scene that is not a minigame: it is given its run arguments, loads, and runs.
template <class TArgs, class TResult = void>
class Scenario : public Component, public IScenario<TArgs, TResult> {
public:
    void Init(TArgs scenarioArgs) final {
        _args = std::move(scenarioArgs);
        OnInit();
    }
    Promise<> LoadAsync() override { return {}; }

protected:
    virtual void OnInit() {}
    TArgs& Args() { return _args; }
    const TArgs& Args() const { return _args; }

private:
    TArgs _args;
};

/// What the runners with and without a result share.
template <class TArgs, class TScenario>
class ScenarioRunnerBase : public Component, public IScenarioRunner<TArgs> {
public:
    Promise<> LoadAsync(TArgs args) final {
        OnInit(args);
        _scenario->Init(args);
        co_await _scenario->LoadAsync();
    }
    void RunScenario() final { RunPromise(Object(), Bind(this, &ScenarioRunnerBase::RunScenarioAsync)); }

protected:
    /// Sees the run arguments before the scenario does.
    virtual void OnInit(const TArgs&) {}
    virtual Promise<> RunScenarioAsync() = 0;
    TScenario& GetScenario() const { return *_scenario; }

private:
    Inject<TScenario> _scenario;

    BOOST_DESCRIBE_CLASS(ScenarioRunnerBase, (Component), (), (), (_scenario))
};

/// Takes a scene's run arguments from the loader and drives its Scenario. OnResult usually leaves the scene.
template <class TArgs, class TScenario, class TResult = void>
class ScenarioRunner : public ScenarioRunnerBase<TArgs, TScenario> {
protected:
    virtual void OnResult(const TResult&) {}

private:
    using Base = ScenarioRunnerBase<TArgs, TScenario>;

    Promise<> RunScenarioAsync() final { OnResult(co_await this->GetScenario().RunScenario()); }

    BOOST_DESCRIBE_CLASS(ScenarioRunner, (Base), (), (), ())
};

template <class TArgs, class TScenario>
class ScenarioRunner<TArgs, TScenario> : public ScenarioRunnerBase<TArgs, TScenario> {
protected:
    virtual void OnResult() {}

private:
    using Base = ScenarioRunnerBase<TArgs, TScenario>;

    Promise<> RunScenarioAsync() final {
        co_await this->GetScenario().RunScenario();
        OnResult();
    }

    BOOST_DESCRIBE_CLASS(ScenarioRunner, (Base), (), (), ())
};

} // namespace Ruridid
