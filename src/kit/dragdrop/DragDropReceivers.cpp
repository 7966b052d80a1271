/*
 * Tracks which receivers an item touches and decides what a drop means. Subclasses report
 * contacts, found by a ray under the pointer or by trigger colliders, and the base keeps them in
 * `_receivers`. During a drag the nearest contact becomes `_receiver`, with exit and enter events
 * on each change. At the end of the drag, Drop chooses the nearest again, runs the checks and
 * raises one result.
 */
#include "kit/dragdrop/DragDropReceivers.h"

#include "core/util/Collections.h"
#include "engine/physics/Physics.h"
#include "kit/PointerPlane.h"

namespace Ruridid {

bool DragDropReceiverCheck::operator()(const DragDropReceiverEventArgs& e) const {
    bool accepted = true;
    // Runs over a copy, so a check may add or remove checks meanwhile. Empty callbacks are skipped
    // and leave the answer before them standing.
    for (const Callback& callback : std::vector(_callbacks))
        if (callback)
            accepted = callback(e);
    return accepted;
}

Ref<DragDropReceiver> DragDropReceiversFilterNearest::Filter(std::span<const Ref<DragDropReceiver>> receivers) const {
    return Nearest(receivers, [this](const Ref<DragDropReceiver>& receiver) { return Distance(*receiver); });
}

float DragDropReceiversFilterNearest::Distance(const DragDropReceiver& receiver) const {
    // Depth is left out: an item at (0, 0, 0) is 5 away from a receiver at (3, 4, 50).
    return glm::distance(Vec2(receiver.Object().Position()), Vec2(_dragDropTransform->Position()));
}

void DragDropReceivers::OnCreate() {
    _dragDrop = Object().Get<DragDrop>();
    _dragDrop->beginDrag += Bind(this, [this] { _isDrag = true; });
    _dragDrop->drag += Bind(this, &DragDropReceivers::UpdateReceiver);
    _dragDrop->endDrag += Bind(this, &DragDropReceivers::Drop);
    _dropReceiversFilter = std::make_unique<DragDropReceiversFilterNearest>(Object());
}

void DragDropReceivers::ReportReceiverEnterContact(DragDropReceiver& receiver) {
    // Kept once, however often it is reported.
    if (std::find(_receivers.begin(), _receivers.end(), Ref(&receiver)) == _receivers.end())
        _receivers.emplace_back(receiver);
    // Outside a drag only the list changes. The events wait for the first step of the next drag.
    if (_isDrag)
        UpdateReceiver();
}

void DragDropReceivers::ReportReceiverExitContact(DragDropReceiver& receiver) {
    std::erase(_receivers, Ref(&receiver));
    if (_isDrag)
        UpdateReceiver();
}

Ref<DragDropReceiver> DragDropReceivers::NearestReceiver() {
    // References that have become empty are removed first, because the filter dereferences each
    // one to measure its distance.
    std::erase_if(_receivers, [](const Ref<DragDropReceiver>& receiver) { return !receiver; });
    return _dropReceiversFilter->Filter(_receivers);
}

void DragDropReceivers::UpdateReceiver() {
    const Ref<DragDropReceiver> nearest = NearestReceiver();
    if (nearest.Get() == _receiver.Get())
        return;
    // The exit is raised while `_receiver` still holds the old one, and before the enter, so that
    // listeners undo the old state before they take on the new. It is skipped if there was no
    // receiver or it is gone.
    if (_receiver)
        exitReceiver({_dragDrop, _receiver});
    _receiver = nearest;
    if (nearest)
        enterReceiver({_dragDrop, nearest});
}

void DragDropReceivers::Drop() {
    // Chosen afresh, since the last step has just moved the item; the result can differ from the
    // receiver last entered. The checks are asked only if there is a receiver.
    const DragDropReceiverEventArgs e{_dragDrop, NearestReceiver()};
    (!e.receiver ? cancelDrag : CheckReceiver(e) ? applyReceiver : cancelReceiver)(e);
    _isDrag = false;
}

void DragDropRaycastReceivers2d::OnCreate() {
    // The base has to set up its DragDrop and filter first, as the contacts reported later rely on
    // both.
    DragDropReceivers::OnCreate();
    Object().Get<DragDrop>().drag += Bind(this, &DragDropRaycastReceivers2d::UpdateContact);
    _camera = CameraByTag(_cameraTag);
}

void DragDropRaycastReceivers2d::UpdateContact(const DragDropEventArgs& e) {
    const Ref contact = GetCurrentContact(e.pointerScreenPosition);
    if (contact.Get() == _contact.Get())
        return;
    // The pointer touches at most one receiver here, so the old one leaves the base's list before
    // the new one joins.
    if (_contact)
        ReportReceiverExitContact(*_contact);
    _contact = contact;
    if (contact)
        ReportReceiverEnterContact(*contact);
}

DragDropReceiver* DragDropRaycastReceivers2d::GetCurrentContact(Vec2 screenPosition) const {
    const Ray ray = ViewOf(_camera.Get()).ScreenRay(screenPosition);
    for (const auto& hit : Physics::Current().Raycast(Vec2(ray.origin), Vec2(ray.direction)))
        if (auto* receiver = hit.collider->Object().Find<DragDropReceiver>())
            return receiver;
    return nullptr;
}

void DragDropColliderReceivers2d::OnTriggerEnter(Collider& other) {
    // The receiver has to be on the same object as the collider; other overlaps are ignored.
    if (auto* receiver = other.Object().Find<DragDropReceiver>())
        ReportReceiverEnterContact(*receiver);
}

void DragDropColliderReceivers2d::OnTriggerExit(Collider& other) {
    if (auto* receiver = other.Object().Find<DragDropReceiver>())
        ReportReceiverExitContact(*receiver);
}

void DragDropCorrectReceiver::OnCreate() {
    // Added to the checks already there, so it has the last word until another is added after it.
    _receivers->checkReceiverCallback += Bind(this, &DragDropCorrectReceiver::CheckReceiverCallback);
}

bool DragDropCorrectReceiver::CheckReceiverCallback(const DragDropReceiverEventArgs& e) const {
    // The first test matters when both are empty: they could otherwise compare as equal and count
    // as a match.
    return _correctReceiver && e.receiver == _correctReceiver;
}

} // namespace Ruridid
