/*
 * Runs the stick-turning rounds. The gameplay's Initialize puts the sticks at their start angles
 * and reports their number as the step count; PlayRound then waits for a tap on an unsolved stick,
 * turns it, and returns 1 if it landed on its target, else 0. The controller's `_activeSticks`
 * starts as a copy of the full list and shrinks as sticks are solved. Initialize has to come
 * before the first round, since it fills that list and the target angles.
 */
#include "story/engine/minigames/tree/StoryTreeGame.h"

#include "core/async/PromiseExtension.h"
#include "core/async/UiAwaiting.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::TreeGame {

namespace StoryTreeGameStickDirections {

Vec3 GetVector(StoryTreeGameStickDirection direction) {
    switch (direction) {
        case StoryTreeGameStickDirection::Down: return Down;
        case StoryTreeGameStickDirection::Right: return Right;
        case StoryTreeGameStickDirection::Left: return Left;
        default: return Up;
    }
}

// Compares the squared length of the difference, so 1e-10 here means 1e-5 degrees. Angles a full
// turn apart, such as 0 and -360, count as different.
bool SameRotation(Vec3 a, Vec3 b) {
    const Vec3 difference = a - b;
    return glm::dot(difference, difference) < 1e-10f;
}

} // namespace StoryTreeGameStickDirections

using namespace StoryTreeGameStickDirections;

void StoryTreeGameStickTween::SetRotation(Vec3 rotation) {
    Object().SetLocalEuler(rotation);
}

Promise<> StoryTreeGameStickTween::SetRotationAsync(Vec3 rotation) {
    co_await Tween::RotateLocal(Object(), rotation, _duration).SetEase(_easing);
}

void StoryTreeGameStickTween::OnDestroy() {
    Tween::KillAll(Object());
}

Collider& StoryTreeGameStick::Collision() const {
    return Object().Get<Collider>();
}

void StoryTreeGameStick::Initialize() {
    _currentRotation = GetVector(_startDirection);
    _view->SetRotation(_currentRotation);
    _targetRotation = GetVector(_targetDirection);
}

Promise<> StoryTreeGameStick::WaitActivate() {
    co_await WaitClick(Collision());
    _tapSound->Play();
    activated();
}

Promise<bool> StoryTreeGameStick::RotateAndGetResult() {
    // The angle is kept within 0 to -270 so that it can match a target from GetVector: a stick at
    // -270 goes to -360, which becomes 0 and so equals Up.
    _currentRotation += RotationUnit;
    if (SameRotation(_currentRotation, EndCycleRotation))
        _currentRotation = StartCycleRotation;
    co_await _view->SetRotationAsync(_currentRotation);
    co_return SameRotation(_currentRotation, _targetRotation);
}

// A stick whose start is already its target still counts as a step, and takes four taps to come
// round to it.
int StoryTreeGameStickController::Initialize() {
    _activeSticks = _sticks;
    for (const Ref<StoryTreeGameStick>& stick : _sticks)
        stick->Initialize();
    return int(_sticks.size());
}

Promise<> StoryTreeGameStickController::PlayEffect() {
    return _effect->PlayAsync();
}

Promise<bool> StoryTreeGameStickController::WaitForStickRotatedGetResult() {
    const Ref<StoryTreeGameStick> stick = co_await PromiseAnyGetResult<StoryTreeGameStick>(&Object(), _activeSticks);
    const bool result = co_await stick->RotateAndGetResult();
    if (result) {
        // A solved stick leaves the list, so later rounds no longer wait on it.
        std::erase(_activeSticks, stick);
        _effect->SetPosition(stick->Position());
        // Not awaited: the round returns its result while the effect is still playing.
        RunPromise(Object(), Bind(this, &StoryTreeGameStickController::PlayEffect));
    }
    co_return result;
}

int StoryTreeGameGameplay::Initialize() {
    return _controller->Initialize();
}

Promise<> StoryTreeGameGameplay::StartGame() {
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
}

Promise<int> StoryTreeGameGameplay::PlayRound() {
    CommentProvider().RunHint();
    const bool result = co_await _controller->WaitForStickRotatedGetResult();
    CommentProvider().StopHint();
    co_return result ? 1 : 0;
}

Promise<> StoryTreeGameGameplay::FinishGame() {
    co_await CommentProvider().PlayPhraseAsync(_outroPhrase);
}

} // namespace Ruridid::Story::MiniGames::TreeGame
