/*
 * Ties the drag-and-drop components of an item to the answer it carries: that answer decides the
 * drops, and the outcome climbs as events from the receivers to the item and from the item to its
 * slot.
 */
#include "minigames/framework/answers/AnswerDragDrop.h"

#include "engine/animation/Tween.h"
#include "minigames/framework/units/ContentUnitChildViews.h"

namespace Ruridid {

void AnswerDragDrop::Validate() {
    Object().Get<DragDrop>();
    Object().Get<DragDropPosition>();
    Object().Get<DragDropReceivers>();
    Object().Get<ContentUnitChildViews>();
}

void AnswerDragDrop::OnCreate() {
    auto& receivers = Object().Get<DragDropReceivers>();
    receivers.applyReceiver += Bind(this, [this](const DragDropReceiverEventArgs&) { applyReceiver(*this); });
    receivers.cancelReceiver += Bind(this, [this](const DragDropReceiverEventArgs&) { cancelReceiver(*this); });
    receivers.checkReceiverCallback = Bind(this, &AnswerDragDrop::CheckReceiverCallback);
}

void AnswerDragDrop::SetAnswer(RoundAnswerPtr answer) {
    _answer = std::move(answer);
    RefreshView();
}

void AnswerDragDrop::RefreshView() {
    Object().Get<ContentUnitChildViews>().SetContentUnit(_answer ? _answer->GetUnit() : nullptr);
}

void AnswerDragDrop::SetPosition(Vec3 position, bool immediately) {
    auto& dragDropPosition = Object().Get<DragDropPosition>();
    dragDropPosition.SetPosition(position);
    // Without this step the item only gets a new goal and travels there, which is how slots send
    // their items home.
    if (immediately)
        dragDropPosition.ApplyPositionImmediately();
}

void AnswerDragDrop::SetDragDropEnabled(bool value) {
    Object().Get<DragDrop>().SetEnabled(value);
}

void AnswerDragDrop::SetDragDropPositionEnabled(bool value) {
    Object().Get<DragDropPosition>().SetEnabled(value);
}

Promise<> AnswerDragDrop::MoveToAsync(Vec3 position, float duration) {
    // Off during the tween, since otherwise two movers would compete for the object's position. It
    // is on afterwards even if it was off before the call.
    SetDragDropPositionEnabled(false);
    co_await ToPromise(Tween::Move(Object(), position, duration));
    SetDragDropPositionEnabled(true);
}

bool AnswerDragDrop::CheckReceiverCallback(const DragDropReceiverEventArgs& arg) {
    // An item without an answer is refused before the custom check is looked up, so that check is
    // not handed a null answer from here.
    if (!_answer)
        return false;
    if (auto* customCheck = Object().Find<ICustomReceiverCheck>())
        return customCheck->Check(_answer, *arg.receiver);
    return _answer->IsCorrect();
}

void AnswerDragDropSlot::OnCreate() {
    _dragDrop->applyReceiver += Bind(this, [this](AnswerDragDrop&) { applyReceiver(*this); });
    _dragDrop->cancelReceiver += Bind(this, [this](AnswerDragDrop&) { cancelReceiver(*this); });
}

} // namespace Ruridid
