/*
 * Turns pointer positions into world positions on the bus, glides the catcher's body towards them,
 * and tells things that enter its trigger where they can come to rest. Steering and catching are
 * separate paths: the first runs through CatcherInputBusEvent and a lerp, the second through the
 * sensor's listener, which is handed the places.
 */
#include "minigames/framework/falling/UnitsCatcher.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/scene/App.h"

namespace Ruridid {

void CatcherInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_worldCamera);
}

void UnitsCatcherInput::Steer(Vec2 screenPosition) {
    const Ray ray = _worldCamera->GetView().ScreenRay(screenPosition);
    const bool isParallel = std::abs(ray.direction.z) <= std::numeric_limits<float>::epsilon();
    // Finds where the ray meets the plane z = 0: from z = -10 with a direction z of 0.5 the
    // distance is 20. A parallel ray would divide by zero, so its origin is used instead.
    const float distance = isParallel ? 0 : -ray.origin.z / ray.direction.z;
    _eventBus->Send(CatcherInputBusEvent{Vec3(Vec2(ray.origin + ray.direction * distance), 0)});
}

void UnitsCatcher::Validate() {
    Object().Get<Body>();
}

void UnitsCatcher::OnCreate() {
    _lerpEntry.emplace(std::make_shared<LerpClient<float>>(Object().Get<Body>().Position().x),
                       std::make_shared<LerpConfig>(LerpConfig{.k = _lerpK}));
    _eventBus->Subscribe(this, &UnitsCatcher::OnInput);
}

void UnitsCatcher::OnInput(const CatcherInputBusEvent& event) {
    _lerpEntry->GetTarget().SetLerpPosition(event.worldPosition.x);
}

void UnitsCatcher::OnUpdate() {
    _lerpEntry->Update(Time::Delta());
    // Only the value given to the body is clamped. With the default range, a target of 25 leaves
    // the body at 20.
    Object().Get<Body>().SetX(_moveRange.Clamp(_lerpEntry->GetClient().GetLerpPosition()));
}

void UnitsCatcherPlace::Catch(SceneObject& unit) {
    // The parent comes first, because the tweens below aim at zero in the place's own space.
    unit.SetParent(&Object());
    Tween::MoveLocal(unit, Vec3(0), _catchDuration);
    Tween::RotateLocal(unit, Vec3(0), _catchDuration);
    Tween::Scale(unit, 1, _catchDuration);
}

void UnitsCatcherPlaces::Validate() {
    if (!Object().FindInChildren<UnitsCatcherPlace>(Inactive::Include))
        throw ContentError("there is no UnitsCatcherPlace below it");
}

void UnitsCatcherPlaces::OnCreate() {
    _places = RingQueue<Ref<UnitsCatcherPlace>>(Object().FindAllInChildren<UnitsCatcherPlace>());
}

void UnitsCatchSensor::OnTriggerEnter(Collider& other) {
    auto* listener = other.Object().Find<IUnitsCatchSensorListener>();
    // The enabled check is what lets UnitsCatcherView::SetActive stop the catching.
    if (listener && IsEnabled())
        listener->EnterCatchSensor({_places});
}

} // namespace Ruridid
