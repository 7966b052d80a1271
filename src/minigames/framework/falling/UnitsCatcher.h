#pragma once

#include "core/util/Collections.h"
#include "core/util/Range.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "kit/movers/LerpEntry.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {

class Camera;
class IContentUnit;

/// The child points at a place to which the catcher should go.
struct CatcherInputBusEvent {
    Vec3 worldPosition;
};

/// A dropped unit has been caught, or has vanished in the pit.
struct FallingUnitCaughtBusEvent {
    bool caught = false;
    IContentUnit* unit = nullptr;
};

/// Gives the scene the camera through which the catcher's input looks.
class CatcherInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<Camera> _worldCamera;

    BOOST_DESCRIBE_CLASS(CatcherInstaller, (Installer), (), (), (_worldCamera))
};

/// The area in which a press or a drag steers the catcher.
class UnitsCatcherInput : public Component, public IPointerDownHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { Steer(event.position); }
    void OnDrag(const PointerEvent& event) override { Steer(event.position); }

private:
    void Steer(Vec2 screenPosition);

    Inject<Camera> _worldCamera;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(UnitsCatcherInput, (Component), (), (), (_worldCamera, _eventBus))
};

/// Glides the Body beside it sideways after the child's finger.
class UnitsCatcher : public Component {
    void Validate() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnInput(const CatcherInputBusEvent& event);

    float _lerpK = 20;
    RangeFloat _moveRange{-20, 20};
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    std::optional<LerpEntry<float>> _lerpEntry;

    BOOST_DESCRIBE_CLASS(UnitsCatcher, (Component), (), (), (_lerpK, _moveRange, _eventBus))
};

/// A place in the catcher where a unit comes to rest.
class UnitsCatcherPlace : public Component {
public:
    /// Adopts the unit and eases it into the place's own pose.
    void Catch(SceneObject& unit);

private:
    float _catchDuration = 0.1f;

    BOOST_DESCRIBE_CLASS(UnitsCatcherPlace, (Component), (), (), (_catchDuration))
};

/// Deals caught units to the places below it, starting over when all are used.
class UnitsCatcherPlaces : public Component {
public:
    void Catch(SceneObject& unit) { _places.Dequeue()->Catch(unit); }

private:
    void Validate() override;
    void OnCreate() override;

    RingQueue<Ref<UnitsCatcherPlace>> _places;

    BOOST_DESCRIBE_CLASS(UnitsCatcherPlaces, (Component), (), (), ())
};

struct UnitsCatchSensorArgs {
    Ref<UnitsCatcherPlaces> places;
};

/// Something that can be caught.
class IUnitsCatchSensorListener {
public:
    virtual ~IUnitsCatchSensorListener() = default;
    virtual void EnterCatchSensor(const UnitsCatchSensorArgs& args) = 0;
};

/// The catcher's opening: while enabled, it tells whatever enters the trigger beside it.
class UnitsCatchSensor : public Component, public ITriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<UnitsCatcherPlaces> _places;

    BOOST_DESCRIBE_CLASS(UnitsCatchSensor, (Component), (), (), (_places))
};

} // namespace Ruridid
