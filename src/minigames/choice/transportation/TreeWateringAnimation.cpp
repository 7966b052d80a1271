/*
 * Moves an alien over its barrel, hangs the barrel on it, carries both to the watering point and
 * pours. Pouring ends with the barrel still parented to the alien, so AnimateBackWithBarrel has to
 * follow to restore rotation, parent, ray, glow and shadow. AnimateBackAlien moves the alien alone
 * and leaves the barrel's state untouched.
 */
#include "minigames/choice/transportation/TreeWateringAnimation.h"

#include "core/async/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/render/Particles.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Transportation {

namespace {

constexpr float kStepSeconds = 0.5f;
/// Where a carried barrel hangs, in its alien's own space.
constexpr float kHangingY = -5;

} // namespace

void WateringFx::Setup(Vec3 position, Vec3 localScale) {
    _transform->SetPosition(position);
    _transform->SetLocalScale(localScale);
}

Promise<> WateringFx::PlayAsync() {
    _tovuAudio->Play(_wateringAudio);
    _wateringFx->Play();
    // The wait is the configured delay and nothing else: neither the sound nor the particles are
    // asked whether they have ended.
    co_await Timeline::Delay(_wateringDelay);
}

Promise<> TreeWateringAnimation::AnimateWatering(Ref<BarrelView> barrelView, bool isCorrect) {
    AlienView& alienView = barrelView->GetConnectedAlien();
    SceneObject& alien = alienView.Object();
    SceneObject& barrel = barrelView->Object();

    co_await Tween::MoveLocalX(alien, barrel.Position().x, kStepSeconds);
    alienView.SetRayVisible(true);
    barrelView->SetGlowVisible(true);
    // From here the barrel travels with the alien and its local Y is measured from the alien,
    // which kHangingY depends on.
    barrel.SetParent(&alien);
    barrelView->GetShadowSprite().Object().SetActive(false);
    co_await Tween::MoveLocalY(barrel, kHangingY, kStepSeconds);
    co_await Tween::Move(alien, barrelView->GetWateringPosition().Position(), kStepSeconds);
    co_await barrelView->LeanAnimation();

    if (isCorrect) {
        // Sent ahead of the water effect, so the result does not wait for the pouring delay.
        _eventBus->Send(SuccessArgs());
    } else {
        alienView.SetMistake();
        barrelView->SetMistake();
        _eventBus->Send(MistakeArgs());
    }
    WateringFx& effect = isCorrect ? *_wateringFx : *_wateringEmptyFx;
    effect.Setup(barrelView->GetWaterfallPosition().Position(), alien.LocalScale());
    co_await effect.PlayAsync();
}

Promise<> TreeWateringAnimation::AnimateBackWithBarrel(Ref<BarrelView> barrelView) {
    AlienView& alienView = barrelView->GetConnectedAlien();
    SceneObject& barrel = barrelView->Object();

    co_await Tween::RotateLocal(barrel, {0, 0, 0}, kStepSeconds);
    co_await Tween::MoveLocalX(alienView.Object(), barrelView->GetOriginPosition().x, kStepSeconds);
    // Reparented before the last move, so the alien no longer carries the barrel while it goes
    // down. Ray, glow and shadow change back after it has arrived.
    barrel.SetParent(&barrelView->GetOriginParent());
    co_await Tween::Move(barrel, barrelView->GetOriginPosition(), kStepSeconds);
    alienView.SetRayVisible(false);
    barrelView->SetGlowVisible(false);
    barrelView->GetShadowSprite().Object().SetActive(true);
    co_await AnimateBackAlien(barrelView);
}

Promise<> TreeWateringAnimation::AnimateBackAlien(Ref<BarrelView> barrelView) {
    co_await barrelView->GetConnectedAlien().MoveToOrigin();
}

} // namespace Ruridid::Minigames::Transportation
