#pragma once

#include "core/async/Promise.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class BoolAnimator;
class Button;
class OkCancelAudioDialog;
class TovuAudio;

/// The way out of a game, which a child cannot take by accident: the first tap only shows an arrow, and a tap while
/// that shows stops time and the voice and asks whether to leave.
class LeaveGameButton : public Component {
public:
    /// Whether the button answers to taps.
    bool IsVisible() const;
    void SetVisible(bool value);

    /// Raised when leaving is confirmed. Time and the voice stay stopped until the next scene loads.
    Event<> exit;

private:
    void OnCreate() override;
    void OnClick();
    Promise<> ArrowTimer();
    Promise<> LeaveGame();

    Ref<Button> _button;
    Ref<BoolAnimator> _arrowAnimator;
    float _arrowTimer = 5;
    AudioGroup _voiceChannel = AudioGroup::Voice;
    Inject<OkCancelAudioDialog> _leaveGameDialog{"leaveGameDialog"};
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(LeaveGameButton, (Component), (), (),
                         (_button, _arrowAnimator, _arrowTimer, _voiceChannel, _leaveGameDialog, _tovuAudio))
};

} // namespace Ruridid
