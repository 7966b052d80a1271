#pragma once

#include "engine/input/Pointer.h"
#include "kit/dragdrop/DragDropPosition.h"

namespace Ruridid {

class Camera;
class DragDrop;
class UiRect;

struct DragDropEventArgs {
    Ref<DragDrop> sender;
    Vec2 pointerScreenPosition;
};

using DragDropEvent = Event<const DragDropEventArgs&>;

/// Turns a pointer's screen position into the units in which an item moves.
class IDragDropMotionTransform {
public:
    virtual ~IDragDropMotionTransform() = default;
    virtual Vec3 Transform(Vec3 position) const = 0;
};

class IDragDropMotionPlane {
public:
    virtual ~IDragDropMotionPlane() = default;
    virtual void SetPlanePosition(Vec3 planePoint) = 0;
};

/// Carries the pointer onto a plane that faces the camera.
class DragDropWorldMotionTransform : public IDragDropMotionTransform, public IDragDropMotionPlane {
public:
    /// Without a camera, it goes by what the screen shows.
    explicit DragDropWorldMotionTransform(Ref<Camera> camera) : _camera(camera) {}

    Vec3 Transform(Vec3 position) const override;
    void SetPlanePosition(Vec3 planePoint) override { _planePoint = planePoint; }

private:
    Ref<Camera> _camera;
    Vec3 _planePoint;
};

/// Scales the pointer into the units of a root canvas.
class DragDropUIMotionTransform : public IDragDropMotionTransform {
public:
    explicit DragDropUIMotionTransform(Ref<UiRect> canvasRect) : _canvasRect(canvasRect) {}

    Vec3 Transform(Vec3 position) const override;

private:
    Ref<UiRect> _canvasRect;
};

/// Lets a finger drag its object, which keeps the offset at which it was taken. A drag also ends, as a drop at its
/// last point, when the component is disabled or the app loses focus or is paused.
class DragDrop : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// Sends the item to a position without a drag, and without any event.
    void SetPosition(Vec3 position) { Position().SetPosition(position); }
    bool IsDragging() const { return _isDrag; }

    /// The steps of a drag, at screen positions.
    void BeginDrag(Vec3 pointer);
    void Drag(Vec3 pointer);
    void EndDrag(Vec3 pointer);

    void OnBeginDrag(const PointerEvent& e) override { BeginDrag({e.position, 0}); }
    void OnDrag(const PointerEvent& e) override { Drag({e.position, 0}); }
    void OnEndDrag(const PointerEvent& e) override { EndDrag({e.position, 0}); }

    /// Each is raised after its step has set the position.
    DragDropEvent beginDrag, drag, endDrag;

private:
    void OnCreate() override;
    void OnEnable() override { _isDragEnabled = true; }
    void OnDisable() override;

    IDragDropPosition& Position();
    void Follow(Vec3 pointer);

    std::string _cameraTag = "MainCamera";
    /// Empty: the object's own position.
    Ref<DragDropPosition> _dragDropPosition;

    std::optional<DragDropPositionTransform> _ownPosition;
    std::unique_ptr<IDragDropMotionTransform> _motionTransform;
    IDragDropMotionPlane* _motionPlane = nullptr;
    Vec3 _startTransformPosition, _startCursorPosition, _lastPointerPosition;
    bool _isDragEnabled = false, _isDrag = false;

    BOOST_DESCRIBE_CLASS(DragDrop, (Component), (), (), (_cameraTag, _dragDropPosition))
};

} // namespace Ruridid
