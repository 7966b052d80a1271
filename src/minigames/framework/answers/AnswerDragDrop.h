#pragma once

#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {

/// Put on an answer's item, decides its drops in place of the answer's being right.
class ICustomReceiverCheck {
public:
    virtual ~ICustomReceiverCheck() = default;
    virtual bool Check(const RoundAnswerPtr& answer, DragDropReceiver& receiver) = 0;
};

/// A draggable item that carries one answer, and that receivers accept only when the answer is right. Its object also
/// needs a DragDrop, a DragDropPosition, a DragDropReceivers and a ContentUnitChildViews.
class AnswerDragDrop : public Component {
public:
    /// Null when the item holds none.
    const RoundAnswerPtr& GetAnswer() const { return _answer; }
    bool IsCorrect() const { return _answer && _answer->IsCorrect(); }
    void SetAnswer(RoundAnswerPtr answer);
    void RefreshView();

    void SetPosition(Vec3 position, bool immediately);
    void SetDragDropEnabled(bool value);
    void SetDragDropPositionEnabled(bool value);
    /// Carries the item by a tween, with its position component switched off meanwhile.
    Promise<> MoveToAsync(Vec3 position, float duration);
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& arg);

    /// A receiver accepted, or refused, the item.
    Event<AnswerDragDrop&> applyReceiver, cancelReceiver;

private:
    void Validate() override;
    void OnCreate() override;

    RoundAnswerPtr _answer;

    BOOST_DESCRIBE_CLASS(AnswerDragDrop, (Component), (), (), ())
};

/// Shows and hides one slot.
class AnswersDragDropSlotAnimator : public Component {
public:
    virtual void SetVisible(bool value) = 0;
};

/// The place of one answer: the home of its item.
class AnswerDragDropSlot : public Component {
public:
    AnswerDragDrop& GetItem() const { return *_dragDrop; }
    const RoundAnswerPtr& GetAnswer() const { return _dragDrop->GetAnswer(); }
    bool IsCorrect() const { return _dragDrop->IsCorrect(); }
    /// Where a drag hint for this slot starts.
    SceneObject& GetHintTarget() const { return _hintTarget ? *_hintTarget : Object(); }

    void SetAnswer(RoundAnswerPtr answer) { _dragDrop->SetAnswer(std::move(answer)); }
    void SetVisible(bool value) { _visibleAnimator->SetVisible(value); }
    void SetPosition(Vec3 position, bool immediately) { _dragDrop->SetPosition(position, immediately); }
    void SetOriginPosition(bool immediately) { SetPosition(Object().Position(), immediately); }
    Promise<> MoveToPointAsync(Vec3 point, float duration) { return _dragDrop->MoveToAsync(point, duration); }
    Promise<> MoveToOriginAsync(float duration) { return MoveToPointAsync(Object().Position(), duration); }
    void SetDragDropEnabled(bool value) { _dragDrop->SetDragDropEnabled(value); }
    void SetDragDropPositionEnabled(bool value) { _dragDrop->SetDragDropPositionEnabled(value); }

    /// A receiver accepted, or refused, the slot's item.
    Event<AnswerDragDropSlot&> applyReceiver, cancelReceiver;

private:
    void OnCreate() override;

    Inject<AnswerDragDrop> _dragDrop;
    Inject<AnswersDragDropSlotAnimator> _visibleAnimator;
    Ref<SceneObject> _hintTarget;

    BOOST_DESCRIBE_CLASS(AnswerDragDropSlot, (Component), (), (), (_dragDrop, _visibleAnimator, _hintTarget))
};

using AnswerSlots = std::vector<Ref<AnswerDragDropSlot>>;

} // namespace Ruridid
