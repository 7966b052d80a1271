/*
 * Turns one move of the climb into an animation trigger on each part in the scene's list, with the
 * debug buttons calling the same controller methods.
 */
#include "minigames/choice/mountaineering/GameStateController.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace Ruridid::Minigames::Mountaineering {

void GameStateAnimator::MoveTop() {
    _animator->SetTrigger(_moveTopTrigger);
}

void GameStateAnimator::MoveFinish() {
    _animator->SetTrigger(_moveFinishTrigger);
}

void GameStateAnimator::MoveBot() {
    _animator->SetTrigger(_moveBotTrigger);
}

// The move is a pointer to a member function, so the three public moves share this loop and reach
// the parts in list order.
void GameStateController::MoveAll(void (GameStateAnimator::*move)()) {
    for (const Ref<GameStateAnimator>& animator : _stateAnimators)
        (*animator.*move)();
}

void GameStateDebugController::OnCreate() {
    _moveFinish->click += Bind(_stateController.Get(), &GameStateController::MoveFinish);
    _moveTop->click += Bind(_stateController.Get(), &GameStateController::MoveTop);
    _moveBot->click += Bind(_stateController.Get(), &GameStateController::MoveBot);
}

} // namespace Ruridid::Minigames::Mountaineering
