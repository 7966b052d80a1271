#pragma once

#include "engine/input/Pointer.h"
#include "engine/input/Raycaster.h"
#include "engine/scene/Container.h"

namespace Ruridid {

class Body;

using MotionEvent = Event<const PointerEvent&>;
using MotionEnableEvent = Event<bool>;

/// Republishes the pointer callbacks of its object as events, while it is enabled.
class MotionEvents : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler,
                     public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& e) override { Raise(pointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Raise(pointerUp, e); }
    void OnBeginDrag(const PointerEvent& e) override { Raise(beginDrag, e); }
    void OnEndDrag(const PointerEvent& e) override { Raise(endDrag, e); }
    void OnDrag(const PointerEvent& e) override { Raise(drag, e); }

    MotionEvent pointerDown, pointerUp, beginDrag, endDrag, drag;
    MotionEnableEvent enable;

private:
    void OnEnable() override { enable(true); }
    void OnDisable() override { enable(false); }
    void Raise(const MotionEvent& event, const PointerEvent& e) const {
        if (IsEnabled())
            event(e);
    }

    BOOST_DESCRIBE_CLASS(MotionEvents, (Component), (), (), ())
};

/// Switches the scene's MotionEvents on and off along with itself.
class MotionEventsProxy : public Component {
    void OnEnable() override { _motionEvents->SetEnabled(true); }
    void OnDisable() override;

    Inject<MotionEvents> _motionEvents;

    BOOST_DESCRIBE_CLASS(MotionEventsProxy, (Component), (), (), (_motionEvents))
};

/// Finds the body under a pointer, with the PhysicsRaycaster on its object.
class MotionRaycaster : public Component {
public:
    /// The body of the topmost collider; null when there is no collider or that one has no body.
    Body* Raycast(const PointerEvent& e);

private:
    void Validate() override { Object().Get<PhysicsRaycaster>(); }

    std::vector<PointerHit> _raycastResults;

    BOOST_DESCRIBE_CLASS(MotionRaycaster, (Component), (), (), ())
};

/// On a camera's object, carries pointers into the world.
class MotionEventTransform : public Component {
public:
    /// The pointer's place on the plane through `position` that faces the camera.
    Vec3 Transform(Vec3 position, const PointerEvent& e) const;

    BOOST_DESCRIBE_CLASS(MotionEventTransform, (Component), (), (), ())
};

class MotionInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<MotionEvents> _motionEvents;
    Ref<MotionRaycaster> _motionRaycaster;
    Ref<MotionEventTransform> _motionEventTransform;

    BOOST_DESCRIBE_CLASS(MotionInstaller, (Installer), (), (), (_motionEvents, _motionRaycaster, _motionEventTransform))
};

} // namespace Ruridid
