#pragma once

#include "engine/input/Raycaster.h"
#include "engine/scene/Container.h"
#include "kit/motions/MotionEvents.h"

namespace Ruridid {

/// Something in the album that can be tapped.
class IStickersClickHandler {
public:
    virtual ~IStickersClickHandler() = default;
    virtual void OnPointerDown(Vec3 worldPosition) = 0;
    virtual void OnPointerUp() = 0;
    /// The press has turned into a drag, or was broken off.
    virtual void OnPointerCancel() = 0;
};

/// Something in the album that can be dragged.
class IStickersDragHandler {
public:
    virtual ~IStickersDragHandler() = default;
    virtual void OnBeginDrag(Vec3 worldPosition) = 0;
    virtual void OnDrag(Vec3 worldPosition) = 0;
    virtual void OnEndDrag(Vec3 worldPosition) = 0;
};

/// A handler, and the object through which the pointer found it.
template <class T>
struct StickersRaycastResult {
    Ref<SceneObject> transform;
    Ref<T> result;

    bool IsValid() const { return result && transform; }
};

/// Finds, with the PhysicsRaycaster on its object, the topmost collider under a pointer that has a handler on its
/// object or above.
class StickersMotionRaycaster : public Component {
public:
    StickersRaycastResult<IStickersClickHandler> RaycastClickHandler(const PointerEvent& e);
    StickersRaycastResult<IStickersDragHandler> RaycastDragHandler(const PointerEvent& e);

private:
    void Validate() override { Object().Get<PhysicsRaycaster>(); }
    template <class T>
    StickersRaycastResult<T> Raycast(const PointerEvent& e);

    std::vector<PointerHit> _raycastResults;

    BOOST_DESCRIBE_CLASS(StickersMotionRaycaster, (Component), (), (), ())
};

/// Sorts the touches on an album into taps on its stickers and drags of the whole: a drag that starts on a sticker
/// cancels the tap.
class StickersMotionResolver : public Component {
    void OnCreate() override;
    void PointerDown(const PointerEvent& e);
    void PointerUp(const PointerEvent& e);
    void BeginDrag(const PointerEvent& e);
    void Drag(const PointerEvent& e);
    void EndDrag(const PointerEvent& e);
    void CancelClick();
    Vec3 OnPlaneOf(const SceneObject& object, const PointerEvent& e) const;

    Inject<MotionEvents> _motionEvents;
    Inject<MotionEventTransform> _motionEventTransform;
    Inject<StickersMotionRaycaster> _motionRaycaster;
    StickersRaycastResult<IStickersClickHandler> _clickHandler;
    StickersRaycastResult<IStickersDragHandler> _dragHandler;

    BOOST_DESCRIBE_CLASS(StickersMotionResolver, (Component), (), (),
                         (_motionEvents, _motionEventTransform, _motionRaycaster))
};

class StickersMotionInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<MotionEvents> _motionEvents;
    Ref<MotionEventTransform> _motionEventTransform;
    Ref<StickersMotionRaycaster> _motionRaycaster;

    BOOST_DESCRIBE_CLASS(StickersMotionInstaller, (Installer), (), (),
                         (_motionEvents, _motionEventTransform, _motionRaycaster))
};

/// For developers: logs the name of each call.
class StickersClickListener : public Component, public IStickersClickHandler {
public:
    void OnPointerDown(Vec3 worldPosition) override;
    void OnPointerUp() override;
    void OnPointerCancel() override;

    BOOST_DESCRIBE_CLASS(StickersClickListener, (Component), (), (), ())
};

/// For developers: logs the name of each call.
class StickersScrollListener : public Component, public IStickersDragHandler {
public:
    void OnBeginDrag(Vec3 worldPosition) override;
    void OnDrag(Vec3 worldPosition) override;
    void OnEndDrag(Vec3 worldPosition) override;

    BOOST_DESCRIBE_CLASS(StickersScrollListener, (Component), (), (), ())
};

} // namespace Ruridid
