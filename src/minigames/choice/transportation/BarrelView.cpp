/*
 * Fades the rays and glows of the transportation game in and out, plays the alien's ray sounds,
 * and records where each barrel starts.
 */
#include "minigames/choice/transportation/BarrelView.h"

#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Transportation {

void LightFx::SetVisible(bool visible) {
    if (visible) {
        // Clears the tint that SetMistake may have left.
        GetSprite().color = _defaultColor;
        _particles->Play();
    } else {
        _particles->Stop();
    }
    Tween::Fade(GetSprite(), visible ? 1 : 0, _duration);
}

void LightFx::SetMistake() {
    Tween::Tint(GetSprite(), _mistakeColor, _duration);
}

void AlienView::SetRayVisible(bool visible) {
    _tovuAudio->Play(visible ? _catch : _leave);
    _rayFx->SetVisible(visible);
}

void BarrelView::OnCreate() {
    // Recorded at creation, so that later moves of the barrel do not change them.
    _originParent = Object().Parent();
    _originPosition = Object().Position();
}

} // namespace Ruridid::Minigames::Transportation
