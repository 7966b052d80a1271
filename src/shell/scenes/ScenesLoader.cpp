/*
 * Drives scene switches, and the first scene when it is not the start scene, as coroutines on this
 * object. Both paths set `_switching` and stop time before loading, then undo both before the
 * scene's runner starts. A failed load ends in Fail, which hands recovery to the listeners of
 * `switchFailed`.
 */
#include "shell/scenes/ScenesLoader.h"

#include "core/async/Timeline.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"
#include "shell/scenes/ScenesLoadingUI.h"

namespace Ruridid {

void ScenesLoader::LoadScene(const std::string& scenePath) {
    // With no VoidType delegate the chooser gives null; the scene then opens with status None and
    // nothing is run.
    StartSwitch(scenePath, _argsDelegateChooser->ChooseArgsDelegates<VoidType>());
}

Event<>& ScenesLoader::StartLoading() const {
    return _defaultLoadingUI->startLoading;
}

void ScenesLoader::OnCreate() {
    World::Current().sceneLoaded += Bind(this, &ScenesLoader::OnFirstScene);
}

void ScenesLoader::OnFirstScene() {
    World& world = World::Current();
    // Later switches load scenes through the same World, so the handler removes itself after the
    // first one.
    world.sceneLoaded -= Bind(this, &ScenesLoader::OnFirstScene);
    if (_switching || world.SceneName() == _startScene.scenePath)
        return;
    _switching = true;
    Time::SetScale(0);
    _defaultLoadingUI->SetVisibleImmediately(true);
    RunPromise(Object(), Bind(this, &ScenesLoader::RunAsStartScene), world.SceneName());
}

void ScenesLoader::StartSwitch(const std::string& scenePath, Ref<IScenesLoaderDelegate> loaderDelegate) {
    RunPromise(Object(), Bind(this, &ScenesLoader::LoadSceneAsync), scenePath, loaderDelegate);
}

// The path is taken by value because the coroutine outlives the caller's string.
Promise<> ScenesLoader::LoadSceneAsync(std::string scenePath, Ref<IScenesLoaderDelegate> loaderDelegate) {
    _switching = true;
    Time::SetScale(0);
    try {
        const LoaderDelegateStatus status =
            co_await _defaultLoadingUI->LoadScene(_emptyScene.scenePath, scenePath, loaderDelegate);
        // Released before RunScene so that the scenario starts with time running. If loading
        // throws, these lines are skipped, and time stays at 0 until a later switch gets this far.
        _switching = false;
        Time::SetScale(1);
        if (status == LoaderDelegateStatus::Success)
            co_await loaderDelegate->RunScene();
    } catch (...) {
        Fail(scenePath);
    }
}

Promise<> ScenesLoader::RunAsStartScene(std::string scenePath) {
    LoaderDelegateStatus status = LoaderDelegateStatus::None;
    try {
        co_await Timeline::SkipFrame();
        if (_testRunDelegate)
            status = _testRunDelegate->Init(World::Current().SceneRoot());
        if (status == LoaderDelegateStatus::Success)
            co_await _testRunDelegate->LoadAsync();
    } catch (...) {
        Fail(scenePath);
        // Leaves the loading screen up and time stopped, as a failed switch does.
        co_return;
    }
    co_await Timeline::SkipFrames(10);
    co_await _defaultLoadingUI->SetVisibleAsync(false);
    _switching = false;
    Time::SetScale(1);
    if (status == LoaderDelegateStatus::Success) {
        co_await _testRunDelegate->RunScene();
        // Reached only if the runner completes. A SceneScenarioTestRunner with
        // `_closeOnScenarioFinish` unset stays pending, so its scene remains in view.
        co_await _defaultLoadingUI->SetVisibleAsync(true);
    }
}

void ScenesLoader::Fail(const std::string& scenePath) {
    Log::Exception(Format("Cannot open the scene '{0}'", scenePath));
    switchFailed(scenePath);
}

} // namespace Ruridid
