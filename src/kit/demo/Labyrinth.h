#pragma once

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Container.h"
#include "kit/graph/TovuSplineGraph.h"
#include "shell/events/EventBus.h"

#include <queue>

/// A scene for trying the spline graph: a character walks through a maze to wherever the finger points. The graph's
/// object has to be at the origin, neither turned nor scaled. In a maze without paths nothing happens.
namespace Ruridid::Labyrinth {

struct LabyrinthInputBusEvent {
    Vec3 worldPosition;
};

/// Sends the place of each press and drag step on the bus.
class LabyrinthInputController : public Component, public IPointerDownHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& e) override { OnDrag(e); }
    void OnDrag(const PointerEvent& e) override;
    Vec2 Raycast(Vec2 screenPosition) const;

private:
    Inject<Camera> _worldCamera;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(LabyrinthInputController, (Component), (), (), (_worldCamera, _eventBus))
};

/// Puts a marker on the node nearest to the finger.
class LabyrinthClickIndicator : public Component {
    void OnCreate() override { _eventBus->Subscribe(this, &LabyrinthClickIndicator::OnInput); }
    void OnInput(const LabyrinthInputBusEvent& e);

    Ref<SceneObject> _targetPosition;
    Ref<TriggerAnimator> _animator;
    Inject<TovuSplineGraph> _graph;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(LabyrinthClickIndicator, (Component), (), (), (_targetPosition, _animator, _graph, _eventBus))
};

/// Walks its object along the shortest way to the last place pointed at. It changes its mind only at a node.
class LabyrinthCharacterMove : public Component {
public:
    Vec3 Position() const { return Object().Position(); }

private:
    void OnCreate() override;
    void OnInput(const LabyrinthInputBusEvent& e) { _target = e.worldPosition; }
    Promise<> LifeCycle();
    void UpdateWayPoints();
    std::optional<Vec3> TryGetNextWayPoint();
    void UpdateDirection(float direction);

    Ref<BoolAnimator> _animator;
    /// Units a second.
    float _velocity = 5;
    Inject<TovuSplineGraph> _graph;
    Inject<EventBus> _eventBus;

    TovuSplineGraph::Way _way;
    std::queue<Vec3> _wayPoints;
    std::optional<Vec3> _target;

    BOOST_DESCRIBE_CLASS(LabyrinthCharacterMove, (Component), (), (), (_animator, _velocity, _graph, _eventBus))
};

class LabyrinthInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<Camera> _worldCamera;
    Ref<TovuSplineGraph> _labyrinthGraph;

    BOOST_DESCRIBE_CLASS(LabyrinthInstaller, (Installer), (), (), (_worldCamera, _labyrinthGraph))
};

} // namespace Ruridid::Labyrinth
