#pragma once

#include "engine/input/Pointer.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

/// The click that every button and toggle shares.
class ButtonAudiosConfig : public Config {
public:
    const Ref<AudioConfig>& ClickAudio() const { return _clickAudio; }

private:
    Ref<AudioConfig> _clickAudio;

    BOOST_DESCRIBE_CLASS(ButtonAudiosConfig, (Config), (), (), (_clickAudio))
};

/// The sound of a control: the shared click, or its own when one is set.
class ControlAudio : public Component {
public:
    const Ref<AudioConfig>& GetAudio() const;

protected:
    void Play();

private:
    Ref<AudioConfig> _overrideAudio;
    Inject<ButtonAudiosConfig> _buttonAudiosConfig;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(ControlAudio, (Component), (), (), (_overrideAudio, _buttonAudiosConfig, _tovuAudio))
};

/// Sounds at each click of the Button beside it.
class ButtonAudio : public ControlAudio {
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(ButtonAudio, (ControlAudio), (), (), ())
};

/// Sounds at each pointer click on its object, whatever the state of the control there.
class ToggleAudio : public ControlAudio, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { Play(); }

    BOOST_DESCRIBE_CLASS(ToggleAudio, (ControlAudio), (), (), ())
};

} // namespace Ruridid
