/*
 * Turns a pointer event into the body under it or a world point at a given depth, and offers both
 * helpers and the event source for injection.
 */
#include "kit/motions/MotionEvents.h"

#include "engine/physics/Collider.h"
#include "kit/PointerPlane.h"

namespace Ruridid {

void MotionEventsProxy::OnDisable() {
    if (_motionEvents)
        _motionEvents->SetEnabled(false);
}

Body* MotionRaycaster::Raycast(const PointerEvent& e) {
    _raycastResults.clear();
    Object().Get<PhysicsRaycaster>().Raycast(e.position, _raycastResults);
    // Only the first hit counts, so a collider without a body in front hides any body behind it.
    return _raycastResults.empty() ? nullptr : _raycastResults.front().collider->GetBody();
}

Vec3 MotionEventTransform::Transform(Vec3 position, const PointerEvent& e) const {
    const View view = Object().Get<Camera>().GetView();
    return RayOnPlane(view.ScreenRay(e.position), position, view.Forward());
}

void MotionInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_motionEvents);
    container.BindInstance(*_motionRaycaster);
    container.BindInstance(*_motionEventTransform);
}

} // namespace Ruridid
