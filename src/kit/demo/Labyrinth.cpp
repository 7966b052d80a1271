/*
 * Turns presses and drags into a walk through a spline graph. A pointer position becomes a world
 * position on the event bus, and two listeners take it up: the marker jumps to the closest node,
 * while the character stores the position as its next target. The character's endless coroutine
 * takes that target between two tweens, asks the graph for a way, queues its nodes and walks them
 * one at a time. The installer binds the camera and graph.
 */
#include "kit/demo/Labyrinth.h"

#include "core/async/PromiseExtension.h"
#include "engine/animation/Tween.h"
#include "kit/PointerPlane.h"
#include "kit/splines/Curve.h"

namespace Ruridid::Labyrinth {

void LabyrinthInputController::OnDrag(const PointerEvent& e) {
    // Raycast keeps only x and y of the point on the plane, so the position sent has z 0.
    _eventBus->Send(LabyrinthInputBusEvent{{Raycast(e.position), 0}});
}

Vec2 LabyrinthInputController::Raycast(Vec2 screenPosition) const {
    return Vec2(RayOnPlane(_worldCamera->ScreenRay(screenPosition)));
}

void LabyrinthClickIndicator::OnInput(const LabyrinthInputBusEvent& e) {
    // With no closest node, the marker stays where it is and its animation does not run.
    if (const auto* node = _graph->FindClosestNode(e.worldPosition)) {
        _targetPosition->SetPosition(node->data);
        _animator->Run();
    }
}

void LabyrinthCharacterMove::OnCreate() {
    _eventBus->Subscribe(this, &LabyrinthCharacterMove::OnInput);
    RunPromise(Object(), Bind(this, &LabyrinthCharacterMove::LifeCycle));
}

Promise<> LabyrinthCharacterMove::LifeCycle() {
    while (true) {
        // The exchange empties `_target`, so each target is planned for once. One that arrives
        // during a tween waits until the tween ends, and a newer one replaces it meanwhile. In a
        // graph without nodes the target is dropped.
        if (const auto target = std::exchange(_target, std::nullopt); target && !_graph->GetGraph().nodes.empty()) {
            _graph->FindWay(Position(), *target, _way);
            UpdateWayPoints();
        }
        const std::optional<Vec3> wayPoint = TryGetNextWayPoint();
        _animator->SetValue(wayPoint.has_value());
        if (!wayPoint) {
            // Hands control back while there is nowhere to go; without it the loop would spin on
            // the spot and never let a new target in.
            co_await Promise<>::Yield();
            continue;
        }
        UpdateDirection(wayPoint->x - Position().x);
        // Time follows from distance, so long and short legs are walked at the same speed: 10
        // units at velocity 5 take 2 seconds. Linear easing keeps that speed even within a leg.
        const float seconds = glm::distance(Position(), *wayPoint) / _velocity;
        co_await ToPromise(Tween::Move(Object(), *wayPoint, seconds).SetEase(Ease::Linear));
    }
}

void LabyrinthCharacterMove::UpdateWayPoints() {
    // What is left of the old way is dropped first. A new way of fewer than two steps therefore
    // leaves the queue empty and the character standing.
    _wayPoints = {};
    if (_way.size() >= 2)
        for (const auto* step : _way)
            if (!Coincide(step->node->data, Position()))
                _wayPoints.push(step->node->data);
}

std::optional<Vec3> LabyrinthCharacterMove::TryGetNextWayPoint() {
    while (!_wayPoints.empty()) {
        const Vec3 wayPoint = _wayPoints.front();
        _wayPoints.pop();
        // Checked again because the character has moved since the queue was filled. If two nodes
        // in a row share a place, the second is skipped on arrival at the first, which avoids a
        // tween of no length.
        if (!Coincide(wayPoint, Position()))
            return wayPoint;
    }
    return std::nullopt;
}

void LabyrinthCharacterMove::UpdateDirection(float direction) {
    // A purely vertical leg has direction 0 and keeps the last facing. Otherwise x scale becomes
    // exactly 1 or -1, whatever it was before.
    if (direction != 0)
        Object().SetLocalScale(Vec2(direction < 0 ? -1 : 1, Object().LocalScale().y));
}

void LabyrinthInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_worldCamera);
    container.BindInstance(*_labyrinthGraph);
}

} // namespace Ruridid::Labyrinth
