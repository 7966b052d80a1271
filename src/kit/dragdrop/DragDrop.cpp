/*
 * Moves an item by the distance its pointer has travelled, measured in the item's own units.
 * Creation picks the conversion: canvas units for a UIDragDropLerpPosition, otherwise a plane in
 * the world. BeginDrag records where item and pointer start, and Drag and EndDrag add the
 * pointer's travel to the item's start. Disabling, losing focus and pausing go through the same
 * EndDrag, with the last pointer position.
 */
#include "kit/dragdrop/DragDrop.h"

#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "kit/PointerPlane.h"

namespace Ruridid {
namespace {

UiRect& RootCanvasRect(const Component& position) {
    const Canvas* root = nullptr;
    // Climbs to the top without stopping at the first Canvas, so with nested canvases the
    // outermost one wins.
    for (const SceneObject* object = &position.Object(); object; object = object->Parent())
        if (const auto* canvas = object->Find<Canvas>())
            root = canvas;
    if (!root)
        throw ContentError(position.Describe() + " must be under a Canvas");
    return root->Object().Get<UiRect>();
}

} // namespace

Vec3 DragDropWorldMotionTransform::Transform(Vec3 position) const {
    const View view = ViewOf(_camera.Get());
    return RayOnPlane(view.ScreenRay(Vec2(position)), _planePoint, view.Forward());
}

Vec3 DragDropUIMotionTransform::Transform(Vec3 position) const {
    // On a screen 1080 wide with a canvas 720 wide, pointer x 540 becomes 360. Where the canvas
    // has its origin does not matter, since a drag uses only differences between two results.
    return {Vec2(position) * _canvasRect->Size() / Vec2(App::Current().ScreenSize()), 0};
}

void DragDrop::OnCreate() {
    if (dynamic_cast<UIDragDropLerpPosition*>(_dragDropPosition.Get())) {
        _motionTransform = std::make_unique<DragDropUIMotionTransform>(RootCanvasRect(*_dragDropPosition));
    } else {
        auto motion = std::make_unique<DragDropWorldMotionTransform>(CameraByTag(_cameraTag));
        // A second, non-owning view of the object that `_motionTransform` owns, taken before the
        // move empties `motion`. It stays null for UI items, which need no plane.
        _motionPlane = motion.get();
        _motionTransform = std::move(motion);
    }
    _isDragEnabled = IsEnabled();

    // Focus loss and pause may both come for one interruption; the second finds no drag running
    // and does nothing.
    App::Current().focusChanged += Bind(this, [this](bool hasFocus) {
        if (!hasFocus)
            EndDrag(_lastPointerPosition);
    });
    App::Current().pauseChanged += Bind(this, [this](bool paused) {
        if (paused)
            EndDrag(_lastPointerPosition);
    });
}

void DragDrop::OnDisable() {
    // Has to come before the flag changes, because EndDrag ignores calls while dragging is not
    // enabled.
    EndDrag(_lastPointerPosition);
    _isDragEnabled = IsActiveAndEnabled();
}

IDragDropPosition& DragDrop::Position() {
    if (_dragDropPosition)
        return *_dragDropPosition;
    return _ownPosition ? *_ownPosition : _ownPosition.emplace(Object());
}

void DragDrop::BeginDrag(Vec3 pointer) {
    if (!_isDragEnabled || !_motionTransform)
        return;
    _isDrag = true;
    _lastPointerPosition = pointer;
    _startTransformPosition = Position().GetPosition();
    // The plane must pass through the item before the pointer is converted; otherwise the start
    // would be measured at the depth of an earlier drag.
    if (_motionPlane)
        _motionPlane->SetPlanePosition(_startTransformPosition);
    _startCursorPosition = _motionTransform->Transform(pointer);
    beginDrag({this, Vec2(pointer)});
}

void DragDrop::Drag(Vec3 pointer) {
    if (!_isDragEnabled || !_isDrag)
        return;
    Follow(pointer);
    drag({this, Vec2(pointer)});
}

void DragDrop::EndDrag(Vec3 pointer) {
    if (!_isDragEnabled || !_isDrag)
        return;
    // Cleared before the event, since a handler may disable this component. The EndDrag that this
    // causes then returns at once instead of raising a second drop.
    _isDrag = false;
    Follow(pointer);
    endDrag({this, Vec2(pointer)});
}

void DragDrop::Follow(Vec3 pointer) {
    _lastPointerPosition = pointer;
    // An item at x 10 taken at x 12 goes to 13 when the pointer reaches 15, so it does not jump
    // under the finger.
    SetPosition(_motionTransform->Transform(pointer) + _startTransformPosition - _startCursorPosition);
}

} // namespace Ruridid
