/*
 * Keeps one lock of the chest open to keys at a time and moves the loupe, with the task's bubble,
 * to it. LocksController takes locks from a queue; each success opens the current lock in the
 * background, makes the next one current and starts a loupe journey, so several animations can
 * overlap. A journey counter decides which of the overlapping moves may still play a selection.
 * Once the queue is empty the loupe leaves, and the chest's own opening is run separately by the
 * scenario.
 */
#include "minigames/dragreading/chestletters/Locks.h"

#include "core/animation/AnimatorExtension.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "core/components/ParticlesTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"
#include "engine/scene/App.h"
#include "engine/ui/UiRect.h"
#include "kit/PointerPlane.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::ChestLetters {

// Both waits below depend on these states, so a missing one is reported at validation and not in
// the middle of a game.
void LockAnimator::Validate() {
    Animator& animator = Object().Get<Animator>();
    animator.RequireState(_selectedState);
    animator.RequireState(_openingState);
}

Promise<> LockAnimator::Select() {
    Animator& animator = Object().Get<Animator>();
    animator.SetTrigger(_selectTrigger);
    co_await WaitStateFinishAsync(animator, _selectedState, 0);
}

Promise<> LockAnimator::Hide() {
    Animator& animator = Object().Get<Animator>();
    animator.SetTrigger(_openTrigger);
    co_await WaitStateFinishAsync(animator, _openingState, 0);
}

Promise<> Lock::Select() {
    return _animator->Select();
}

Promise<> Lock::Open() {
    _collider->SetEnabled(false);
    _audio->Play(_openSound);
    co_await _animator->Hide();
}

void Lock::SetActive(bool value) {
    _collider->SetEnabled(value);
}

void Loupe::OnCreate() {
    _renderer->color.a = 0;
}

Promise<> Loupe::MoveTo(Vec3 position) {
    // The first call fades in on the spot and only then glides, so with the defaults it takes 1
    // second and later calls take 0.5.
    if (_isFirstShow) {
        co_await ToPromise(Tween::Fade(*_renderer, 1, _fadeDuration));
        _isFirstShow = false;
    }
    co_await ToPromise(Tween::Move(_renderer->Object(), position, _moveDuration).SetEase(Ease::InOutSine));
}

void Loupe::Hide() {
    // The fade is started and not awaited, so it runs alongside the glide below.
    Tween::Fade(*_renderer, 0, _fadeDuration);
    RunPromise(Object(), Bind(this, &Loupe::MoveTo), _endPoint->Position());
}

void LocksController::Validate() {
    // A chest without locks has nothing to open and no place for the loupe.
    if (_locks.empty())
        throw ContentError("No locks");
}

void LocksController::Initialize() {
    _locksQueue.assign(_locks.begin(), _locks.end());
    if (!TryPickNextLock())
        Log::Error("No locks");
}

bool LocksController::TryPickNextLock() {
    if (_currentLock)
        _currentLock->SetActive(false);
    // When the queue is empty the last lock stays in _currentLock with its collider off. A loupe
    // journey still under way can therefore read it without meeting null.
    if (_locksQueue.empty())
        return false;
    _currentLock = _locksQueue.front();
    _locksQueue.pop_front();
    _currentLock->SetActive(true);
    return true;
}

Promise<> LocksController::PlaceLoupeToCurrent() {
    // The start of the game makes journey 1. If a key lands before the loupe arrives, journey 2
    // begins, and journey 1 resumes with 1 != 2 and selects nothing.
    const int move = ++_loupeMoves;
    co_await _loupe->MoveTo(_currentLock->Position());
    // A key taken while the loupe was on its way has opened the lock it went to and sent it on: the later move selects
    // the lock that is current by then, and the opened one is left to fall away.
    if (move == _loupeMoves)
        co_await _currentLock->Select();
}

Promise<> LocksController::OpenAndTryMoveNext() {
    // The lock is bound before TryPickNextLock replaces _currentLock, so the opening belongs to
    // the lock that took the key.
    RunPromise(Object(), Bind(_currentLock.Get(), &Lock::Open));
    if (TryPickNextLock()) {
        co_await PlaceLoupeToCurrent();
    } else {
        // Counts as a journey too: a move still on its way to the last lock then finds its number
        // outdated and doesn't select a lock that is already opening.
        ++_loupeMoves;
        _loupe->Hide();
    }
}

void TaskSpeakerMovement::OnCreate() {
    _rectTransform = Object().Get<UiRect>();
}

void TaskSpeakerMovement::OnLateUpdate() {
    const Camera* camera = CameraByTag(_cameraTag);
    // Without a camera of that tag the current view is used, so the bubble still follows the
    // loupe.
    const View view = camera ? camera->GetView() : View::Current();
    const Vec3 screen = view.WorldToScreen(_loupe->BubblePosition());
    const Vec2 screenSize = view.ScreenSize();
    const Vec2 canvas = _canvasRect->Size();
    // Turns a screen point into an offset from the canvas's middle. At x = 1440 on a screen 1920
    // wide, 0.75 - 0.5 = 0.25, which on a canvas 1000 wide gives 250; the middle of the screen
    // gives 0.
    _rectTransform->SetAnchoredPosition(
        {canvas.x * (screen.x / screenSize.x - 0.5f), canvas.y * (screen.y / screenSize.y - 0.5f)});
}

void Chest::SetContentUnit(IContentUnit* unit) {
    _contentView->SetContentUnit(unit);
}

Promise<> Chest::Open() {
    _audio->Play(_openSound);
    co_await _openAnimator->RunAsync();
    // Started after the lid has opened and not awaited, so the task runs while the letter's
    // animation plays.
    _taskSpeaker->RunTask({}, true);
    co_await _letterAnimator->RunAsync();
    co_await Timeline::Delay(_letterShowDuration);
}

void ChestParticles::OnEnable() {
    for (const Ref<ParticlesTrigger>& trigger : _triggers)
        trigger->SetEnabled(true);
}

// Skips empty references, while OnEnable needs each entry to be set.
void ChestParticles::OnDisable() {
    for (const Ref<ParticlesTrigger>& trigger : _triggers)
        if (trigger)
            trigger->SetEnabled(false);
}

void ChestLettersInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_taskSpeaker);
}

} // namespace Ruridid::Minigames::ChestLetters
