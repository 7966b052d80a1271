/*
 * Turns pointer events into calls on handlers that a raycast finds. The resolver remembers one
 * click handler from the press and one drag handler from the start of a drag, and an invalid
 * result stands for none. Each is cleared as its last callback is made, so a press ends in
 * OnPointerUp or OnPointerCancel, not in both.
 */
#include "map/stickers/StickersMotion.h"

#include "engine/base/Log.h"

namespace Ruridid {

// Defined in this .cpp, so the two wrappers below are its way out to other code. A further handler
// type needs a wrapper here too.
template <class T>
StickersRaycastResult<T> StickersMotionRaycaster::Raycast(const PointerEvent& e) {
    Object().Get<PhysicsRaycaster>().Raycast(e.position, _raycastResults);
    // Hits without a handler are passed over: if the first hit has none and the second has one on
    // its parent, the second is returned. The result keeps the object that was hit, not the
    // parent, and its position is used for the later coordinates.
    for (const PointerHit& hit : _raycastResults)
        if (T* handler = hit.object->FindInParents<T>())
            return {hit.object, handler};
    return {};
}

StickersRaycastResult<IStickersClickHandler> StickersMotionRaycaster::RaycastClickHandler(const PointerEvent& e) {
    return Raycast<IStickersClickHandler>(e);
}

StickersRaycastResult<IStickersDragHandler> StickersMotionRaycaster::RaycastDragHandler(const PointerEvent& e) {
    return Raycast<IStickersDragHandler>(e);
}

void StickersMotionResolver::OnCreate() {
    _motionEvents->pointerDown += Bind(this, &StickersMotionResolver::PointerDown);
    _motionEvents->pointerUp += Bind(this, &StickersMotionResolver::PointerUp);
    _motionEvents->beginDrag += Bind(this, &StickersMotionResolver::BeginDrag);
    _motionEvents->drag += Bind(this, &StickersMotionResolver::Drag);
    _motionEvents->endDrag += Bind(this, &StickersMotionResolver::EndDrag);
}

Vec3 StickersMotionResolver::OnPlaneOf(const SceneObject& object, const PointerEvent& e) const {
    return _motionEventTransform->Transform(object.Position(), e);
}

void StickersMotionResolver::PointerDown(const PointerEvent& e) {
    // A press during a drag, say by a second finger, starts no tap.
    if (_dragHandler.IsValid())
        return;
    _clickHandler = _motionRaycaster->RaycastClickHandler(e);
    if (_clickHandler.IsValid())
        _clickHandler.result->OnPointerDown(OnPlaneOf(*_clickHandler.transform, e));
}

void StickersMotionResolver::PointerUp(const PointerEvent& e) {
    if (e.cancelled)
        CancelClick();
    else if (!_dragHandler.IsValid() && _clickHandler.IsValid())
        std::exchange(_clickHandler, {}).result->OnPointerUp();
}

void StickersMotionResolver::CancelClick() {
    if (_clickHandler.IsValid())
        std::exchange(_clickHandler, {}).result->OnPointerCancel();
}

void StickersMotionResolver::BeginDrag(const PointerEvent& e) {
    // The press is cancelled even if no drag handler is found below. A drag that starts on a
    // sticker thus gives OnPointerDown, OnPointerCancel and OnBeginDrag, and the later pointer-up
    // finds no click handler and makes no tap.
    CancelClick();
    _dragHandler = _motionRaycaster->RaycastDragHandler(e);
    if (_dragHandler.IsValid())
        _dragHandler.result->OnBeginDrag(OnPlaneOf(*_dragHandler.transform, e));
}

void StickersMotionResolver::Drag(const PointerEvent& e) {
    if (_dragHandler.IsValid())
        _dragHandler.result->OnDrag(OnPlaneOf(*_dragHandler.transform, e));
}

void StickersMotionResolver::EndDrag(const PointerEvent& e) {
    // The field is emptied before the callback, so code that it triggers already sees the drag as
    // over.
    if (const auto handler = std::exchange(_dragHandler, {}); handler.IsValid())
        handler.result->OnEndDrag(OnPlaneOf(*handler.transform, e));
}

// Supplies the three types that StickersMotionResolver has injected.
void StickersMotionInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_motionEvents);
    container.BindInstance(*_motionEventTransform);
    container.BindInstance(*_motionRaycaster);
}

void StickersClickListener::OnPointerDown(Vec3) {
    Log::Info("OnPointerDown");
}

void StickersClickListener::OnPointerUp() {
    Log::Info("OnPointerUp");
}

void StickersClickListener::OnPointerCancel() {
    Log::Info("OnPointerCancel");
}

void StickersScrollListener::OnBeginDrag(Vec3) {
    Log::Info("OnBeginDrag");
}

void StickersScrollListener::OnDrag(Vec3) {
    Log::Info("OnDrag");
}

void StickersScrollListener::OnEndDrag(Vec3) {
    Log::Info("OnEndDrag");
}

} // namespace Ruridid
