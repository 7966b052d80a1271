/*
 * Hooks small effects onto the events of a drag. On creation each component subscribes to the
 * DragDrop or DragDropReceivers beside it, and its handlers then change the snap point, scale,
 * sorting order or position. The components do not call one another, but several may act on the
 * same event.
 */
#include "kit/dragdrop/DragDropReactions.h"

#include "engine/animation/Tween.h"
#include "kit/movers/LerpMoverService.h"

namespace Ruridid {

void DragDropSnapToReceiver::OnCreate() {
    _lerpPosition = Object().Get<DragDropLerpSnapPosition>();
    auto& receivers = Object().Get<DragDropReceivers>();
    receivers.enterReceiver += Bind(this, &DragDropSnapToReceiver::Enter);
    // However contact with a receiver ends, the pull ends too. On a change of receiver the exit
    // comes before the enter, so this release does not undo the new snap.
    for (auto* event :
         {&receivers.exitReceiver, &receivers.cancelDrag, &receivers.cancelReceiver, &receivers.applyReceiver})
        *event += Bind(this, &DragDropSnapToReceiver::Release);
}

void DragDropSnapToReceiver::Enter(const DragDropReceiverEventArgs& e) {
    const auto* snapping = dynamic_cast<DragDropSnapReceiver*>(e.receiver.Get());
    // A DragDropSnapReceiver decides by its own snap point, and an empty one means no pull. Any
    // other receiver attracts the item to its own object.
    _lerpPosition->SetSnap(snapping ? snapping->Snap() : Ref(&e.receiver->Object()));
}

void DragDropLerpScale::OnCreate() {
    auto& dragDrop = Object().Get<DragDrop>();
    dragDrop.beginDrag += Bind(this, [this] {
        // Forgets the scale of an earlier accepted drop, so that this drag ends at the default
        // unless it is accepted as well.
        _finishScale = _defaultScale;
        ScaleTo(_dragScale);
    });
    dragDrop.endDrag += Bind(this, [this] { ScaleTo(_finishScale); });
    // Acceptance is raised from within the drag's end, before or after the handler above. Storing
    // the scale as well as applying it makes both orders finish at `_applyScale`.
    if (auto* receivers = Object().Find<DragDropReceivers>())
        receivers->applyReceiver += Bind(this, [this] { ScaleTo(_finishScale = _applyScale); });

    Object().SetLocalScale(_defaultScale);
    _joint = LerpMoverService::ByTag(_lerpServiceTag).AddJoint(std::make_shared<LerpClientScaleTransform>(Object()));
    _joint->GetConfig().Apply({k, eps});
}

void DragDropTweens::OnCreate() {
    auto& dragDrop = Object().Get<DragDrop>();
    dragDrop.beginDrag += Bind(this, [this] { Tween::Scale(Object(), _dragScale, _duration); });
    dragDrop.endDrag += Bind(this, [this] { Tween::Scale(Object(), _defaultScale, _duration); });
}

void DragDropOrder::OnCreate() {
    _group = Object().Get<SortingGroup>();
    auto& dragDrop = Object().Get<DragDrop>();
    dragDrop.beginDrag += Bind(this, [this] { _group->order = dragOrder; });
    // Goes to the configured default, not to the order the group had before the drag.
    dragDrop.endDrag += Bind(this, [this] { _group->order = defaultOrder; });
}

void DragDropSortingOrderOnReceiver::OnCreate() {
    // Read once, at creation; a change made to the group's order later is lost at the next exit.
    _originSortingOrder = _sortingGroup->order;
    auto& receivers = Object().Get<DragDropReceivers>();
    receivers.enterReceiver += Bind(this, [this] { _sortingGroup->order = _sortingOrder; });
    receivers.exitReceiver += Bind(this, [this] { _sortingGroup->order = _originSortingOrder; });
}

void DragDropPositionOnApplyReceiver::OnCreate() {
    Object().Get<DragDropReceivers>().applyReceiver += Bind(this, &DragDropPositionOnApplyReceiver::Place);
}

void DragDropPositionOnApplyReceiver::Place(const DragDropReceiverEventArgs& e) {
    // A place of its own takes precedence over the receiver. This runs after the drag's last step
    // has set the position, so it replaces the point of the drop.
    if (_positionTransform || e.receiver)
        e.dragDrop->SetPosition((_positionTransform ? *_positionTransform : e.receiver->Object()).Position());
    if (_disableDragDrop)
        e.dragDrop->SetEnabled(false);
}

void DragDropReturn::SetDragDropPosition() {
    // The target's place is read at the moment of return. Without a target the item stays where it
    // was dropped.
    if (_target)
        Object().Get<DragDrop>().SetPosition(_target->Position());
}

void DragDropPositionOnCancel::OnCreate() {
    Object().Get<DragDropReceivers>().cancelDrag += Bind(this, &DragDropReturn::SetDragDropPosition);
}

void DragDropPositionOnCancelReceiver::OnCreate() {
    Object().Get<DragDropReceivers>().cancelReceiver += Bind(this, &DragDropReturn::SetDragDropPosition);
}

} // namespace Ruridid
