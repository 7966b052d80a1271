/*
 * Moves threads and balls of yarn between fixed points. A thread's move returns a promise to wait
 * on, while the yarn's simply starts when its spawn point becomes busy or free.
 */
#include "minigames/choice/starfalls/StarfallsAnimators.h"

#include "engine/animation/Tween.h"

namespace Ruridid::Minigames::Starfalls {

Promise<> ThreadAnimator::MoveTo(const SceneObject& point) {
    return ToPromise(Tween::Move(Object(), point.Position(), _moveDuration).SetEase(_moveEasing));
}

void YarnTween::MoveTo(const SceneObject& point) {
    Tween::Move(Object(), point.Position(), _moveDuration).SetEase(_moveEasing);
}

void YarnView::OnCreate() {
    _spawnPoint->becomeBusy += Bind(_tween.Get(), &YarnTween::SetBusy);
    _spawnPoint->becomeFree += Bind(_tween.Get(), &YarnTween::SetFree);
    // Places the yarn at its free point at once, so the game does not open with a move.
    _tween->SetFreeImmediately();
}

} // namespace Ruridid::Minigames::Starfalls
