/*
 * Plays the earlier chest game as one loop, with a lock, a loupe move and a right card for each
 * round. Loading checks the content, shuts the chest and queues as many locks as there are rounds;
 * the loop then takes exactly that many from the queue. Each step is awaited, so a lock accepts a
 * card only after the loupe has arrived, and the next lock is chosen only after the last one has
 * shrunk away. When the rounds are over the cards and the loupe go and the chest opens.
 */
#include "minigames/dragreading/chestletters/ChestsLettersScenarioLegacy.h"

#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/framework/dragwords/ContentWordQueue.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/dragwords/DragWordView.h"

namespace Ruridid::Minigames::ChestLetters {

Promise<> LockView::SelectAnimation() {
    co_await ToPromise(Tween::Scale(Object(), 1.2f, 0.5f).SetEase(Ease::OutBack));
}

Promise<> LockView::OpenAnimation() {
    // Switched off before the tween, so the shrinking lock can't be hit while it is still on
    // screen.
    collider2D->SetEnabled(false);
    co_await ToPromise(Tween::Scale(Object(), 0, 0.5f).SetEase(Ease::InBack));
    Object().SetActive(false);
}

void LocksControllerLegacy::Initialize(int roundCount) {
    // Checked before any lock is touched. Four locks for five rounds throws, while six locks for
    // five rounds leaves the sixth inactive.
    if (std::ssize(_lockViews) < roundCount)
        throw ContentError(Format("the chest has {0} locks for {1} rounds", _lockViews.size(), roundCount));
    for (const Ref<LockView>& lock : _lockViews)
        lock->Object().SetActive(false);
    _activeLocksQueue.clear();
    for (int i = 0; i < roundCount; ++i) {
        const Ref<LockView>& lock = _lockViews[size_t(i)];
        lock->Object().SetActive(true);
        // The lock is visible from the start but stays closed to cards until ShowLock has played
        // its selection.
        lock->collider2D->SetEnabled(false);
        _activeLocksQueue.push_back(lock);
    }
}

// Must be called at most once per round after Initialize, since front() on an empty queue is
// undefined. The reference outlives the pop because _lockViews still holds the lock.
LockView& LocksControllerLegacy::GetNextLock() {
    LockView& lock = *_activeLocksQueue.front();
    _activeLocksQueue.pop_front();
    return lock;
}

Promise<> LocksControllerLegacy::ShowLock(Ref<LockView> lockView) {
    co_await lockView->SelectAnimation();
    lockView->collider2D->SetEnabled(true);
}

Promise<> LocksControllerLegacy::OpenLock(Ref<LockView> lockView) {
    co_await lockView->OpenAnimation();
}

void LoupeController::OnCreate() {
    _loupeSprite->Object().SetActive(true);
    // Starts transparent but active, so that the first MoveAnimation has something to fade in.
    _loupeSprite->color.a = 0;
}

Tween LoupeController::MoveAnimation(const SceneObject& focusTransform) {
    Tween sequence = Tween::Sequence();
    // The flag is read and cleared in one step, so only the first call adds the fade. It is joined
    // to the move, and the loupe appears while it travels.
    if (std::exchange(_isFirstShow, false))
        sequence = sequence.Join(Tween::Fade(*_loupeSprite, 1, _moveDuration));
    return sequence.Join(Tween::Move(_loupeSprite->Object(), focusTransform.Position(), _moveDuration));
}

Tween LoupeController::HideAnimation() {
    // Appended after the fade, so the sprite is deactivated only once it is fully transparent.
    return Tween::Sequence().Join(Tween::Fade(*_loupeSprite, 0, _moveDuration)).AppendCallback(Bind(this, [this] {
        _loupeSprite->Object().SetActive(false);
    }));
}

void ChestView::Initialize(const std::string& text) {
    _textMesh->SetText(text);
}

void ChestView::SetOpen(bool value) {
    _openSpriteRenderer->Object().SetActive(value);
    _closeSpriteRenderer->Object().SetActive(!value);
}

Promise<> ChestsLettersScenarioLegacy::OnLoad() {
    const ChooseCorrectLetterContent content = co_await gameContent->DequeueContentAsync(_roundCount, _incorrectCount);
    // Every lock waits for a right card: fewer of them than locks would leave the child with nothing to find.
    if (!content.letter || std::ssize(content.correctUnits) < _roundCount)
        ThrowNoUnits(args.GetDatabase());
    _chestView->SetOpen(false);
    _chestView->Initialize(content.letter->GetValue());
    _locksController->Initialize(_roundCount);
    _dragWordController->Initialize(content.letter->GetValue(), content.correctUnits,
                                    AtMost(content.incorrectUnits, _incorrectCount));
    _dragWordController->FillScene();
}

Promise<> ChestsLettersScenarioLegacy::OnRunScenario() {
    for (int i = 0; i < _roundCount; ++i) {
        const Ref<LockView> lock = _locksController->GetNextLock();
        co_await ToPromise(_loupeController->MoveAnimation(lock->bodySprite->Object()));
        co_await _locksController->ShowLock(lock);
        const Ref<DragWordView> card = co_await _dragWordController->WaitCompleteDrag();
        co_await _dragWordController->CompleteDrag(card);
        co_await _locksController->OpenLock(lock);
        // The last round needs no new card: with five rounds, one is brought in after rounds 0 to
        // 3, four in all.
        if (i + 1 != _roundCount)
            co_await ToPromise(_dragWordController->GetNextDragView().ShowAnimation());
    }
    _dragWordController->HideAll();
    co_await ToPromise(_loupeController->HideAnimation());
    co_await Timeline::Delay(1);
    _chestView->SetOpen(true);
    co_await Timeline::Delay(2);
}

} // namespace Ruridid::Minigames::ChestLetters
