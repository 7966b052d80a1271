/*
 * Plays the earlier shark game, in which word cards come out of shells and one right card ends
 * each round. Loading fills the scene with cards, hides them and hooks their receivers to the
 * animation handler. The run then brings the first cards out with dragging switched off, and loops
 * over the rounds, sending start, hint and completion events around each awaited drag. The shell
 * animator owns a card's journey from shell to place, both for the first cards and for those that
 * follow.
 */
#include "minigames/dragreading/feedshark/FeedSharkScenarioLegacy.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Errors.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "minigames/framework/dragwords/ContentWordQueue.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/dragwords/DragWordView.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::FeedShark {

using ChestLetters::DragWordView;

// ShowDragView takes a shell from the queue for each card, so at least one has to exist.
void ShellSpawnAnimator::Validate() {
    if (_shellAnimatorList.empty())
        throw ContentError("the word cards have no shell to come out of");
}

Promise<> ShellSpawnAnimator::ShowStartDragViews(std::vector<Ref<DragWordView>> dragViewList) {
    for (const Ref<DragWordView>& view : dragViewList) {
        // Not awaited, so the cards overlap. Three cards start at 0, 0.5 and 1 second, and the
        // method completes at 1.5, half a second after the last start.
        RunPromise(*this, Bind(this, [this, view] { return ShowDragView(view); }));
        co_await Timeline::Delay(0.5f);
    }
}

Promise<> ShellSpawnAnimator::ShowDragView(Ref<DragWordView> dragWordView) {
    DragDropPosition& position = dragWordView->GetDragDropPosition();
    // Kept off while the tween moves the card, and switched on again once the card has reached its
    // parent's position.
    position.SetEnabled(false);
    // Scaled to nothing before it is activated, so the card never shows at full size before its
    // animation.
    dragWordView->Object().SetLocalScale(0);
    dragWordView->Object().SetActive(true);
    const Ref<ShellStateAnimator> shell = _shellAnimatorQueue.Dequeue();
    dragWordView->Object().SetPosition(shell->Object().Position());
    shell->SetState(ShellState::Opened);
    // Gives the shell a moment to open before the card leaves it.
    co_await Timeline::Delay(0.2f);
    co_await ToPromise(SpawnDragView(*dragWordView, *dragWordView->Object().Parent()));
    position.SetEnabled(true);
    shell->SetState(ShellState::Closed);
}

Tween ShellSpawnAnimator::SpawnDragView(DragWordView& dragWordView, const SceneObject& moveToTransform) {
    // Growth and glide are joined and run together. The target is read when the tween is built, so
    // a later move of the parent doesn't change it.
    return Tween::Sequence()
        .Join(dragWordView.ShowAnimation())
        .Join(Tween::Move(dragWordView.Object(), moveToTransform.Position(), _moveDuration));
}

Promise<> ShellSpawnAnimator::SetShellState(ShellState state) {
    for (const Ref<ShellStateAnimator>& shell : _shellAnimatorList) {
        shell->SetState(state);
        // The pause follows the last shell too: four shells take 0.4 seconds.
        co_await Timeline::Delay(0.1f);
    }
}

Promise<> FeedSharkScenarioLegacy::OnLoad() {
    const ChooseCorrectLetterContent content = co_await gameContent->DequeueContentAsync(_roundCount, _incorrectCount);
    // Each round waits for a right word: fewer of them than rounds would leave the child with nothing to find.
    if (!content.letter || std::ssize(content.correctUnits) < _roundCount)
        ThrowNoUnits(args.GetDatabase());
    _taskUnits = AsUnits(content.letter->GetLetterSounds());
    _dragWordController->Initialize(content.letter->GetValue(), content.correctUnits,
                                    ChestLetters::AtMost(content.incorrectUnits, _incorrectCount));
    _dragWordController->FillScene();
    for (const Ref<DragWordView>& view : _dragWordController->DragViewList()) {
        // FillScene has put the cards in place; they wait inactive until ShowDragView activates
        // them one at a time.
        view->Object().SetActive(false);
        _receiverAnimationHandler->SubscribeElement(view->GetDragDropReceivers());
    }
    _taskSpeaker->SetContentUnits(_taskUnits);
}

Promise<> FeedSharkScenarioLegacy::OnRunScenario() {
    eventBus->Send(StartMinigameArgs{args, _roundCount, _roundCount});
    _taskSpeaker->RunTask();
    // Dragging stays off until ShowStartDragViews completes, so no card can be taken while the
    // first ones are still being started.
    _dragWordController->SetInteractive(false);
    co_await _shellSpawnAnimator->ShowStartDragViews(_dragWordController->CurrentDragViews());
    _taskSpeaker->SetVisible(true);
    _dragWordController->SetInteractive(true);
    for (int i = 0; i < _roundCount; ++i) {
        eventBus->Send(StartRoundArgs{i, _roundCount});
        RunHint();
        const Ref<DragWordView> view = co_await _dragWordController->WaitCompleteDrag();
        // The hint ends as soon as the right card is dropped, before its completion plays, so it
        // can't point at a card that is already used.
        StopHint();
        co_await _dragWordController->CompleteDrag(view);
        eventBus->Send(CompleteRoundArgs{i, _roundCount});
        // Awaited before the next round starts, so the new card is in place when RunHint looks for
        // a right one. With five rounds this happens after rounds 0 to 3.
        if (i + 1 != _roundCount)
            co_await _shellSpawnAnimator->ShowDragView(_dragWordController->GetNextDragView());
    }
    co_await Timeline::Delay(1);
}

void FeedSharkScenarioLegacy::RunHint() {
    // When no right card is found the round simply goes on without a hint. StopHint is still sent
    // at its end.
    if (const Ref<SceneObject> start = _dragWordController->GetCloseCorrectTransform(*_hintTarget))
        eventBus->Send(RunDragHintArgs{start, _hintTarget});
}

void FeedSharkScenarioLegacy::StopHint() {
    eventBus->Send(StopHintArgs{});
}

} // namespace Ruridid::Minigames::FeedShark
