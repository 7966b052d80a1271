/*
 * Covers the screen, replaces the old scene by way of the empty one, and shows the progress as a
 * weighted bar. LoadScene is the whole sequence, and its order matters: cover, empty scene, target
 * scene, delegate, uncover. An exception from any step leaves the coroutine before the uncovering,
 * so the screen stays up for the caller to deal with.
 */
#include "shell/scenes/ScenesLoadingUI.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/Timeline.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"

namespace Ruridid {

void UIScenesLoadingProgress::SetProgressPhases(const std::vector<std::shared_ptr<const LoadingPhase>>& phases) {
    _progressSlider->SetValue(_progressRange.min);
    _phases.clear();
    for (const auto& phase : phases)
        _phases.push_back({phase});
}

void UIScenesLoadingProgress::SetProgress(const LoadingPhase& phase, float progress) {
    Log::Info("phase:{0}; weight:{1}; progress:{2}", phase.title, phase.weight, progress);
    float total = 0, sum = 0;
    for (LoadingPhaseState& state : _phases) {
        if (state.phase.get() == &phase)
            state.progress = progress;
        total += state.progress * float(state.phase->weight);
        sum += float(state.phase->weight);
    }
    // With weights 1 and 2, a finished first phase and a half-done second give 2 / 3; over the
    // default range 0.1 to 1 the slider stands at 0.7. No phases, or no weight, gives the range's
    // minimum instead of a division by zero.
    _progressSlider->SetValue(_progressRange.Lerp(sum > 0 ? total / sum : 0));
}

void ScenesLoadingUI::SetVisibleImmediately(bool value) {
    const auto whole = std::make_shared<const LoadingPhase>();
    _progress->SetProgressPhases({whole});
    _progress->SetProgress(*whole, 1);
    _visibleAnimator->SetValueImmediately(value);
}

Promise<> ScenesLoadingUI::SetVisibleAsync(bool value) {
    return _visibleAnimator->SetValueAsync(value);
}

Promise<LoaderDelegateStatus> ScenesLoadingUI::LoadScene(std::string emptyScene, std::string scene,
                                                         Ref<IScenesLoaderDelegate> loaderDelegate) {
    Log::Info("ScenesLoadingUI.LoadScene");
    // The target scene's load fills two thirds of the bar. Both titles are empty, so only the
    // pointers tell the phases apart.
    const auto clean = std::make_shared<const LoadingPhase>("", 1), load = std::make_shared<const LoadingPhase>("", 2);
    _progress->SetProgressPhases({clean, load});
    co_await SetVisibleAsync(true);

    _progress->SetProgress(*clean, 0);
    co_await Timeline::SkipFrames(10);
    // No phase is passed, because the first phase is set by hand to 0 before this wait and to 1
    // after it.
    co_await EnterAsync(World::Current().LoadSceneAsync(emptyScene), nullptr);
    // Once the old scene is gone, the new one's objects are read and its pictures decoded during the waits.
    const std::shared_ptr<SceneLoad> next = World::Current().LoadSceneAsync(scene, true);
    co_await Timeline::SkipFrames(10);
    _progress->SetProgress(*clean, 1);
    co_await Timeline::SkipFrames(10);

    // Raised between the two scenes: the old one is gone and the new one is not yet entered, so
    // listeners can clear what the old scene left behind.
    startLoading();
    next->Enter();
    const Ref<SceneObject> loaded = co_await EnterAsync(next, load);
    co_await Timeline::SkipFrame();

    const LoaderDelegateStatus status = loaderDelegate ? loaderDelegate->Init(*loaded) : LoaderDelegateStatus::None;
    // Awaited while the screen still covers the scene, so the scene is not uncovered before its
    // delegate has finished loading.
    if (status == LoaderDelegateStatus::Success)
        co_await loaderDelegate->LoadAsync();
    co_await SetVisibleAsync(false);
    co_return status;
}

Promise<Ref<SceneObject>> ScenesLoadingUI::EnterAsync(std::shared_ptr<SceneLoad> load,
                                                      std::shared_ptr<const LoadingPhase> phase) {
    while (!load->IsDone()) {
        // The frame passes before the report, so progress is read fresh; a load that is already
        // done reports nothing.
        co_await Timeline::SkipFrame();
        if (phase)
            _progress->SetProgress(*phase, load->Progress());
    }
    // Rethrown here, a failed load passes through LoadScene into the catch of
    // ScenesLoader::LoadSceneAsync.
    if (load->Failure())
        std::rethrow_exception(load->Failure());
    co_return World::Current().SceneRoot();
}

} // namespace Ruridid
