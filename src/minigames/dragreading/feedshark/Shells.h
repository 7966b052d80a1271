#pragma once

#include "core/animation/StateAnimator.h"
#include "core/util/Collections.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/framework/answers/AnswersAnimator.h"

namespace Ruridid {
class Animator;
class BoolAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::FeedShark {

enum class ShellState { None, Opened, Closed };
BOOST_DESCRIBE_ENUM(ShellState, None, Opened, Closed)

/// A shell's state, with the animator state and index that show it.
class ShellStateInfo : public StateAnimatorInfo<ShellState> {
    BOOST_DESCRIBE_CLASS(ShellStateInfo, (StateAnimatorInfo<ShellState>), (), (), ())
};

/// Opens and closes a shell on the sea floor.
class ShellStateAnimator : public StateAnimator<ShellState, ShellStateInfo> {
    BOOST_DESCRIBE_CLASS(ShellStateAnimator, (StateAnimator), (), (), ())
};

/// Brings each answer out of a shell, which opens for it and closes once it has reached its place. Every shell is used
/// once before any is used again.
class ShellAnswersAnimator : public AnswersAnimator {
public:
    Promise<> ShowAsync(AnswerSlots slots) override;
    Promise<> HideAsync(AnswerSlots slots) override;
    Promise<> MoveDragToSlot(Ref<AnswerDragDropSlot> slot);

private:
    void Validate() override;
    void OnCreate() override;

    float _moveDelay = 0.05f, _moveDuration = 0.3f, _showDelay = 0.2f, _hideDelay = 0.2f;
    RandomQueue<Ref<ShellStateAnimator>> _shellQueue;

    BOOST_DESCRIBE_CLASS(ShellAnswersAnimator, (Component), (), (), (_moveDelay, _moveDuration, _showDelay, _hideDelay))
};

/// Shows and hides the bubble of one answer.
class BubbleSlotAnimator : public AnswersDragDropSlotAnimator {
public:
    void SetVisible(bool value) override;

private:
    Ref<BoolAnimator> _visibleAnimator;

    BOOST_DESCRIBE_CLASS(BubbleSlotAnimator, (Component), (), (), (_visibleAnimator))
};

enum class DragTrigger { None, ExitReceiver, EnterReceiver, ApplyReceiver, CancelReceiver };
BOOST_DESCRIBE_ENUM(DragTrigger, None, ExitReceiver, EnterReceiver, ApplyReceiver, CancelReceiver)

/// Tells the animator beside it what a dragged answer does to it, each by a trigger of its own; an empty name sets
/// none.
class DragTriggerAnimator : public Component {
public:
    void SetTrigger(DragTrigger state);
    const std::string& GetTriggerName(DragTrigger triggerType) const;

private:
    void Validate() override;

    std::string _exitReceiver = "ExitReceiver", _enterReceiver = "EnterReceiver", _applyReceiver = "ApplyReceiver",
                _cancelReceiver = "CancelReceiver";

    BOOST_DESCRIBE_CLASS(DragTriggerAnimator, (Component), (), (),
                         (_exitReceiver, _enterReceiver, _applyReceiver, _cancelReceiver))
};

/// Lets the drop target react to every answer below this object: one coming near, going away, eaten or refused.
class ReceiverAnimationHandler : public Component {
public:
    void SubscribeElement(DragDropReceivers& dragDropReceivers);

private:
    void OnCreate() override;

    Ref<DragTriggerAnimator> _dragTriggerAnimator;

    BOOST_DESCRIBE_CLASS(ReceiverAnimationHandler, (Component), (), (), (_dragTriggerAnimator))
};

} // namespace Ruridid::Minigames::FeedShark
