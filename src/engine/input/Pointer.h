#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Ruridid {

class Collider;
class Raycaster;
class SceneObject;

/// Something found under a point of the screen.
struct PointerHit {
    Ref<SceneObject> object;
    /// Empty for a piece of the interface.
    Ref<Collider> collider;
    Ref<Raycaster> raycaster;
    Vec3 worldPosition;

    explicit operator bool() const { return bool(object); }
};

/// What a finger, or the mouse with its button held, is doing. Positions are screen pixels from the lower left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position, pressPosition;
    /// The movement since the last event; for a scroll, the wheel's notches.
    Vec2 delta;
    /// What is on top under the pointer now, and what was at the press.
    PointerHit hit, pressHit;
    bool dragging = false;
    /// The press ended without the finger being lifted: the window lost the focus, or a parent's drag took over.
    bool cancelled = false;

    /// Where the pointer meets the world's plane at `z`.
    Vec3 WorldPosition(float z = 0) const;
};

/// Where the camera's ray through a screen point meets the world's plane at `z`.
Vec3 ScreenToPlane(Vec2 screenPosition, float z = 0);
/// The same for an object's own plane, in its local space. Nothing while the object is flat or seen edge on.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPosition);
std::optional<Vec2> RayToLocal(const SceneObject& object, const Ray& ray);

// A component takes pointer events by implementing these. An event goes to the hit object or, failing that, to its
// nearest ancestor with an enabled handler of that kind; every such handler on that object receives it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same object, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Enter and exit go to the hit object and to all its ancestors, and only while the pointer is down.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The three drag events go to one object, chosen at the press, even after it can no longer be hit.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Asks a control to do what a click would. Sent by code, with Input::Send.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(const PointerEvent& event) = 0;
};

} // namespace Ruridid
