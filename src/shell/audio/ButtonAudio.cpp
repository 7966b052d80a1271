/*
 * Plays a control's own sound or the shared click, chosen afresh at each play, through the
 * injected audio service.
 */
#include "shell/audio/ButtonAudio.h"

#include "engine/ui/Button.h"

namespace Ruridid {

const Ref<AudioConfig>& ControlAudio::GetAudio() const {
    return _overrideAudio ? _overrideAudio : _buttonAudiosConfig->ClickAudio();
}

void ControlAudio::Play() {
    _tovuAudio->Play(GetAudio());
}

void ButtonAudio::OnCreate() {
    Object().Get<Button>().click += Bind(this, &ButtonAudio::Play);
}

} // namespace Ruridid
