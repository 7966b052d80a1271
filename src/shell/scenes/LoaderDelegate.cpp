/*
 * Finds out whether a newly entered scene has something to run, and passes loading and running on
 * to it. The status from Init guards the rest: the loader calls LoadAsync and RunScene only after
 * Success, so those two use the found runner without a null check.
 */
#include "shell/scenes/LoaderDelegate.h"

#include "engine/base/Log.h"
#include "shell/scenes/ScenarioTestRunner.h"

namespace Ruridid {

LoaderDelegateStatus ScenesLoaderDelegate<>::ReportRunner(const Component* runner, bool announce) {
    if (!runner) {
        Log::Error(" ScenarioRunner not found");
        return LoaderDelegateStatus::None;
    }
    if (announce)
        Log::Info("Found ScenarioRunner: " + runner->Object().Name());
    return LoaderDelegateStatus::Success;
}

LoaderDelegateStatus MinigameLoaderTestDelegate::OnInit() {
    _scenarioTestRunner = Scene().FindInChildren<ScenarioTestRunner>();
    // None is an ordinary outcome here: the scene still opens, and ScenesLoader::RunAsStartScene
    // just skips LoadAsync and RunScene.
    if (!_scenarioTestRunner) {
        Log::Info("ScenarioTestRunner not found, run scene with default lifecycle");
        return LoaderDelegateStatus::None;
    }
    Log::Info("Found ScenarioTestRunner: " + _scenarioTestRunner->Object().Name());
    return LoaderDelegateStatus::Success;
}

Promise<> MinigameLoaderTestDelegate::LoadAsync() {
    return _scenarioTestRunner->LoadAsync();
}

Promise<> MinigameLoaderTestDelegate::RunScene() {
    return _scenarioTestRunner->RunScenarioAsync();
}

SceneTestEnvironment* SceneTestEnvironmentChooser::Choose(SceneObject& scene) const {
    // Search order decides when several environments accept the scene.
    for (SceneTestEnvironment* environment : Object().FindAllInChildren<SceneTestEnvironment>())
        if (environment->CheckEnvironment(scene))
            return environment;
    return nullptr;
}

} // namespace Ruridid
