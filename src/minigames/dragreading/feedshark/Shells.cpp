/*
 * Brings answers out of shells one after another, hides them again, and turns drag events into
 * animator triggers. ShellAnswersAnimator collects the shells below its object at creation, and
 * MoveDragToSlot draws one from that queue for each answer; ShowAsync starts these moves without
 * waiting for them, so they can overlap. ReceiverAnimationHandler subscribes to the receivers
 * below it and passes a DragTrigger to DragTriggerAnimator, which sets the matching trigger name
 * on the Animator beside it.
 */
#include "minigames/dragreading/feedshark/Shells.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"

namespace Ruridid::Minigames::FeedShark {

namespace {

std::vector<Ref<ShellStateAnimator>> ShellsBelow(const SceneObject& object) {
    std::vector<Ref<ShellStateAnimator>> shells;
    for (ShellStateAnimator* shell : object.FindAllInChildren<ShellStateAnimator>())
        shells.emplace_back(shell);
    return shells;
}

} // namespace

void ShellAnswersAnimator::Validate() {
    if (ShellsBelow(Object()).empty())
        throw ContentError("the answers have no shell to come out of");
}

void ShellAnswersAnimator::OnCreate() {
    _shellQueue = RandomQueue(ShellsBelow(Object()));
}

Promise<> ShellAnswersAnimator::ShowAsync(AnswerSlots slots) {
    Shuffle(slots);
    for (const Ref<AnswerDragDropSlot>& slot : slots) {
        // Not awaited: with the default times a move takes 0.05 + 0.3 s and the next answer starts
        // after 0.2 s, so two shells can be open together.
        RunPromise(slot->Object(), Bind(this, &ShellAnswersAnimator::MoveDragToSlot), slot);
        co_await Timeline::Delay(_showDelay);
    }
}

Promise<> ShellAnswersAnimator::MoveDragToSlot(Ref<AnswerDragDropSlot> slot) {
    const Ref<ShellStateAnimator> shell = _shellQueue.Dequeue();
    // Placed at the shell before it is made visible, so that the answer comes into view there.
    slot->SetPosition(shell->Object().Position(), true);
    shell->SetState(ShellState::Opened);
    slot->SetVisible(true);
    co_await Timeline::Delay(_moveDelay);
    co_await slot->MoveToOriginAsync(_moveDuration);
    // Two waits lie between the opening and this line, so the shell is tested again before it is
    // used.
    if (shell)
        shell->SetState(ShellState::Closed);
}

Promise<> ShellAnswersAnimator::HideAsync(AnswerSlots slots) {
    Shuffle(slots);
    for (const Ref<AnswerDragDropSlot>& slot : slots) {
        slot->SetVisible(false);
        co_await Timeline::Delay(_hideDelay);
    }
}

void BubbleSlotAnimator::SetVisible(bool value) {
    _visibleAnimator->SetValue(value);
}

void DragTriggerAnimator::Validate() {
    Object().Get<Animator>();
}

const std::string& DragTriggerAnimator::GetTriggerName(DragTrigger triggerType) const {
    // The method returns a reference, so the empty name has to outlive the call; a local string
    // would dangle.
    static const std::string none;
    switch (triggerType) {
        case DragTrigger::ExitReceiver: return _exitReceiver;
        case DragTrigger::EnterReceiver: return _enterReceiver;
        case DragTrigger::ApplyReceiver: return _applyReceiver;
        case DragTrigger::CancelReceiver: return _cancelReceiver;
        default: return none;
    }
}

void DragTriggerAnimator::SetTrigger(DragTrigger state) {
    if (const std::string& name = GetTriggerName(state); !name.empty())
        Object().Get<Animator>().SetTrigger(name);
}

void ReceiverAnimationHandler::OnCreate() {
    for (DragDropReceivers* receivers : Object().FindAllInChildren<DragDropReceivers>())
        SubscribeElement(*receivers);
}

void ReceiverAnimationHandler::SubscribeElement(DragDropReceivers& dragDropReceivers) {
    const auto on = [this](DragDropReceiversEvent& event, DragTrigger trigger) {
        // The handler runs after this call has returned, so trigger is captured by value.
        event += Bind(this,
                      [this, trigger](const DragDropReceiverEventArgs&) { _dragTriggerAnimator->SetTrigger(trigger); });
    };
    on(dragDropReceivers.enterReceiver, DragTrigger::EnterReceiver);
    on(dragDropReceivers.exitReceiver, DragTrigger::ExitReceiver);
    on(dragDropReceivers.applyReceiver, DragTrigger::ApplyReceiver);
    on(dragDropReceivers.cancelReceiver, DragTrigger::CancelReceiver);
}

} // namespace Ruridid::Minigames::FeedShark
