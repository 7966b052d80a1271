#pragma once

#include "core/util/Range.h"
#include "shell/scenes/LoaderDelegate.h"

#include <memory>

namespace Ruridid {

class SceneLoad;

class BoolAnimator;
class Slider;

/// One stretch of the progress bar. Phases are told apart by identity, not by title.
struct LoadingPhase {
    std::string title;
    int weight = 1;
};

/// The loading screen's bar, which adds up weighted phases.
class UIScenesLoadingProgress : public Component {
public:
    /// Starts a new bar.
    void SetProgressPhases(const std::vector<std::shared_ptr<const LoadingPhase>>& phases);
    void SetProgress(const LoadingPhase& phase, float progress);

private:
    struct LoadingPhaseState {
        std::shared_ptr<const LoadingPhase> phase;
        float progress = 0;
    };

    Ref<Slider> _progressSlider;
    RangeFloat _progressRange{0.1f, 1};
    std::vector<LoadingPhaseState> _phases;

    BOOST_DESCRIBE_CLASS(UIScenesLoadingProgress, (Component), (), (), (_progressSlider, _progressRange))
};

/// The screen that covers a scene switch, and the body of the switch itself. It animates on unscaled time.
class ScenesLoadingUI : public Component {
public:
    /// Without animation, and with a full bar.
    void SetVisibleImmediately(bool value);
    Promise<> SetVisibleAsync(bool value);

    /// Shows the screen, loads the empty scene and then `scene`, lets the delegate (if any) load, and hides again.
    Promise<LoaderDelegateStatus> LoadScene(std::string emptyScene, std::string scene,
                                            Ref<IScenesLoaderDelegate> loaderDelegate);

    Event<> startLoading;

private:
    /// Waits for the load to enter its scene, reporting to the phase every frame if there is one.
    Promise<Ref<SceneObject>> EnterAsync(std::shared_ptr<SceneLoad> load, std::shared_ptr<const LoadingPhase> phase);

    Ref<BoolAnimator> _visibleAnimator;
    Ref<UIScenesLoadingProgress> _progress;

    BOOST_DESCRIBE_CLASS(ScenesLoadingUI, (Component), (), (), (_visibleAnimator, _progress))
};

} // namespace Ruridid
