/*
 * Lights a hat's little stars as stars are caught, and blends a cut-scene copy of the hat between
 * two poses. A catch passes from Hat to HatStars, which lights the next sprite of its ring and
 * raises the count that the copy later reads to light as many. SaveTransform has to run before the
 * blend, since each late update writes the copy's pose from the saved one.
 */
#include "minigames/choice/stars/Hat.h"

#include "core/animation/TriggerAnimator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "minigames/framework/units/ContentUnitChildViews.h"

namespace Ruridid::Minigames::Stars {

namespace {

constexpr float kLightSeconds = 0.3f;

/// Each from 0 up to 360.
Vec3 WorldAngles(const SceneObject& object) {
    // glm::mod takes the sign of the divisor, so -90 degrees becomes 270.
    return glm::mod(ToEuler(object.Rotation()), 360.f);
}

} // namespace

void HatStars::OnCreate() {
    const std::vector<Sprite*> sprites = Object().FindAllInChildren<Sprite>();
    for (Sprite* sprite : sprites)
        sprite->color.a = 0;
    _sprites = RingQueue<Ref<Sprite>>(sprites);
}

void HatStars::Catch() {
    Tween::Fade(*_sprites.Dequeue(), 1, kLightSeconds);
    ++_count;
}

void HatStars::CatchImmediately(int count) {
    for (int i = 0; i < count; ++i)
        _sprites.Dequeue()->color.a = 1;
    _count += count;
}

void Hat::Catch() {
    _correctFx->Play();
    _catchAnimator->Run();
    _hatStars->Catch();
}

void Hat::SetContentUnit(IContentUnit* unit) {
    _contentUnitView->SetContentUnit(unit);
}

void HatTargetMover::SaveTransform() {
    _position = _cutSceneHat->Position();
    _rotation = WorldAngles(*_cutSceneHat);
    _scale = _cutSceneHat->LocalScale();
}

void HatTargetMover::OnLateUpdate() {
    const SceneObject& view = _hat->GetViewTransform();
    // An amount of 1.2 gives the game hat's own pose, not one beyond it.
    const float amount = Clamp01(_amount);
    _cutSceneHat->SetPosition(glm::mix(_position, view.Position(), amount));
    _cutSceneHat->SetRotation(FromEuler(glm::mix(_rotation, WorldAngles(view), amount)));
    _cutSceneHat->SetLocalScale(glm::mix(_scale, view.LocalScale(), amount));
}

} // namespace Ruridid::Minigames::Stars
