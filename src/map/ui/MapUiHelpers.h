#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "shell/audio/AudioConfig.h"

namespace Ruridid {

class BuildInfo;
class EventBus;
struct MainUIVisibleBusEvent;
class TovuAudio;

/// Fades the menu away while a full-screen view covers it.
class MainUIFadeController : public Component {
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnVisibleChanged(const MainUIVisibleBusEvent& event);

    std::vector<Ref<CanvasGroup>> _fadeGroups;
    /// Disabled once they cannot be seen.
    std::vector<Ref<Canvas>> _canvases;
    float _duration = 0.3f;
    float _blend = 1;
    Inject<EventBus> _eventBus;
    Tween _tween;

    BOOST_DESCRIBE_CLASS(MainUIFadeController, (Component), (), (),
                         (_fadeGroups, _canvases, _duration, _blend, _eventBus))
};

/// Reports the DialogsBlackout on its object on the bus.
class BlackoutEventsSender : public Component {
    void OnCreate() override;

    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(BlackoutEventsSender, (Component), (), (), (_eventBus))
};

/// Stops the animator on its object, and poses it at any moment of a state.
class AnimatorStateSwitcher : public Component {
public:
    void Play(std::string_view stateName, float normalizedTime);

private:
    static constexpr float kTimeEps = 0.0001f;

    void OnCreate() override;

    int _layerIndex = 0;

    BOOST_DESCRIBE_CLASS(AnimatorStateSwitcher, (Component), (), (), (_layerIndex))
};

/// Brings the sides of its stretched rectangle in to the screen's safe area, and its top and bottom out by as much as
/// is unsafe there.
class ScaleRectToSafeArea : public Component {
    void OnUpdate() override;

    Rect _lastSafeArea;

    BOOST_DESCRIBE_CLASS(ScaleRectToSafeArea, (Component), (), (), ())
};

/// Pops some objects in, one after another, each time the dialog on its object is shown.
class SequentDialogObjects : public Component {
    void OnCreate() override;
    void HideObjects();
    Promise<> ShowAsync();

    float _showDelay = 0.5f, _showDuration = 0.2f;
    Ref<AudioConfig> _showSound, _endSound;
    std::vector<Ref<SceneObject>> _objects;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(SequentDialogObjects, (Component), (), (),
                         (_showDelay, _showDuration, _showSound, _endSound, _objects, _tovuAudio))
};

/// Writes the build's number into the text on its object.
class VersionView : public Component {
    void OnStart() override;

    Inject<BuildInfo> _buildInfo;

    BOOST_DESCRIBE_CLASS(VersionView, (Component), (), (), (_buildInfo))
};

/// Registers these and everything else in this folder.
void RegisterMapUi(Registry& registry);

} // namespace Ruridid
