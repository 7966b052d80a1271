#pragma once

#include "core/util/VoidType.h"
#include "shell/scenes/Scenario.h"

namespace Ruridid {

class ScenarioTestRunner;

enum class LoaderDelegateStatus { None, Success };

/// What a scene switch needs to know about one kind of scene. The loader calls the three in this order.
class IScenesLoaderDelegate {
public:
    virtual ~IScenesLoaderDelegate() = default;

    virtual LoaderDelegateStatus Init(SceneObject& scene) = 0;
    virtual Promise<> LoadAsync() = 0;
    virtual Promise<> RunScene() = 0;
};

template <class TArgs = void>
class ScenesLoaderDelegate;

template <>
class ScenesLoaderDelegate<> : public Component, public IScenesLoaderDelegate {
public:
    LoaderDelegateStatus Init(SceneObject& scene) override {
        _scene = scene;
        return OnInit();
    }

protected:
    virtual LoaderDelegateStatus OnInit() = 0;
    SceneObject& Scene() const { return *_scene; }
    /// Logs whether a runner was found, and gives the status for that.
    static LoaderDelegateStatus ReportRunner(const Component* runner, bool announce);

private:
    Ref<SceneObject> _scene;
};

/// The delegate of the scenes that are run with TArgs. It keeps the arguments of the latest switch.
template <class TArgs>
class ScenesLoaderDelegate : public ScenesLoaderDelegate<> {
public:
    void SetArgs(TArgs sceneArgs) { _args = std::move(sceneArgs); }
    const TArgs& Args() const { return _args; }

private:
    TArgs _args;
};

using ScenesLoaderVoidDelegate = ScenesLoaderDelegate<VoidType>;

/// Finds the new scene's runner, lets it load with the run arguments and starts it.
template <class TArgs, class TScenarioRunner = IScenarioRunner<TArgs>, bool kAnnounce = true>
class LoaderDelegate : public ScenesLoaderDelegate<TArgs> {
public:
    Promise<> LoadAsync() override { co_await _scenarioRunner->LoadAsync(this->Args()); }
    Promise<> RunScene() override {
        _scenarioRunner->RunScenario();
        co_return;
    }

private:
    LoaderDelegateStatus OnInit() override {
        _scenarioRunner = this->Scene().template FindInChildren<TScenarioRunner>();
        return this->ReportRunner(dynamic_cast<const Component*>(_scenarioRunner.Get()), kAnnounce);
    }

    Ref<TScenarioRunner> _scenarioRunner;

    BOOST_DESCRIBE_CLASS(LoaderDelegate, (Component), (), (), ())
};

/// Hands a scene that is started on its own to its ScenarioTestRunner, if it has one.
class MinigameLoaderTestDelegate : public ScenesLoaderVoidDelegate {
public:
    Promise<> LoadAsync() override;
    Promise<> RunScene() override;

private:
    LoaderDelegateStatus OnInit() override;

    Ref<ScenarioTestRunner> _scenarioTestRunner;

    BOOST_DESCRIBE_CLASS(MinigameLoaderTestDelegate, (Component), (), (), ())
};

/// Picks the delegate for a type of run arguments.
class ScenesLoaderDelegateChooser : public Component {
public:
    template <class TArgs>
    ScenesLoaderDelegate<TArgs>* ChooseArgsDelegates() const {
        for (const Ref<ScenesLoaderDelegate<>>& candidate : _argsDelegates)
            if (auto* chosen = dynamic_cast<ScenesLoaderDelegate<TArgs>*>(candidate.Get()))
                return chosen;
        return nullptr;
    }

private:
    std::vector<Ref<ScenesLoaderDelegate<>>> _argsDelegates;

    BOOST_DESCRIBE_CLASS(ScenesLoaderDelegateChooser, (Component), (), (), (_argsDelegates))
};

/// A hook for scenes that are built for testing.
class SceneTestEnvironment : public Component {
public:
    bool CheckEnvironment(SceneObject& scene) { return OnCheckEnvironment(scene); }
    Promise<> InitSceneScenario(SceneObject& scene) { return OnInitSceneScenario(scene); }
    Promise<> RunSceneScenario() { return OnRunSceneScenario(); }
    Promise<> ShowResults() { return OnShowResults(); }

protected:
    virtual bool OnCheckEnvironment(SceneObject& scene) = 0;
    virtual Promise<> OnInitSceneScenario(SceneObject& scene) = 0;
    virtual Promise<> OnRunSceneScenario() = 0;
    virtual Promise<> OnShowResults() = 0;
};

class SceneTestEnvironmentChooser : public Component {
public:
    /// The first environment on or below this object that accepts the scene, or null.
    SceneTestEnvironment* Choose(SceneObject& scene) const;

    BOOST_DESCRIBE_CLASS(SceneTestEnvironmentChooser, (Component), (), (), ())
};

} // namespace Ruridid
