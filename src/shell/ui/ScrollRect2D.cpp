/*
 * Lets a content in the world be dragged by the pointer or sent to an element. Drag events are
 * turned into world points and fed to one ScrollMover per axis; OnLateUpdate then advances both
 * movers and writes their positions to the content. Positions set or tweened from outside take the
 * same path, so they show at the next late update. A second component reports which colliders lie
 * under a press.
 */
#include "shell/ui/ScrollRect2D.h"

#include "engine/base/Errors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

Vec2 PointerInWorld(const Ref<Camera>& camera, Vec2 screenPoint) {
    return camera ? ScrollRect2D::ScreenToWorld(*camera, {screenPoint, 0}) : ScreenToPlane(screenPoint);
}

} // namespace

void ScrollRect2D::SetInteractive(bool value) {
    // The flag also stops drag events that still arrive while the collider is off, so they neither
    // reach the movers nor raise a notification.
    _dragIsActive = value;
    _collider->SetEnabled(value);
}

void ScrollRect2D::RecalculateBounds() {
    _xMover.UpdateBounds();
    _yMover.UpdateBounds();
}

void ScrollRect2D::SetPosition(Vec2 position) {
    _xMover.SetPosition(position.x);
    _yMover.SetPosition(position.y);
}

Tween ScrollRect2D::MoveToTarget(Vec2 finishPosition, float duration, Ease ease) {
    // A mover keeps its speed unchanged while it is being tweened. Left over from a drag, that
    // speed would carry the content past its target once the tween ends.
    _xMover.StopInertia();
    _yMover.StopInertia();
    return Tween::Sequence()
        .Join(_xMover.MoveToTarget(finishPosition.x, duration, ease))
        .Join(_yMover.MoveToTarget(finishPosition.y, duration, ease));
}

Tween ScrollRect2D::MoveToTarget(int index, float duration, Ease ease) {
    const std::vector<SceneObject*>& children = _content->Object().Children();
    if (index >= int(children.size()))
        return Tween::Sequence();
    return MoveToTarget(*At(children, index, "scrolled elements"), duration, ease);
}

Tween ScrollRect2D::MoveToTarget(const SceneObject& element, float duration, Ease ease) {
    return MoveToTarget(GetContentPositionByElement(element), duration, ease);
}

Tween ScrollRect2D::MoveToTarget(const UiRect& element, float duration, Ease ease) {
    return MoveToTarget(GetContentPositionByElement(element), duration, ease);
}

Vec3 ScrollRect2D::GetContentPosition(Vec3 elementPosition) const {
    // With the viewport at x 0, an element at 5 and the content at local 2 the result is -3: the
    // content moves by -5, and so does the element. This holds while local and world units agree.
    return _viewport->Object().Position() - elementPosition + _content->Object().LocalPosition();
}

Vec3 ScrollRect2D::ScreenToWorld(const Camera& camera, Vec3 screenPoint) {
    // The camera takes its z as a distance from itself, so its own position is subtracted: a
    // camera at z -10 and a plane at 0 give 10.
    const Vec3 world = camera.ScreenToWorld(screenPoint - Vec3(0, 0, camera.Object().Position().z));
    return {world.x, world.y, screenPoint.z};
}

void ScrollRect2D::OnBeginDrag(const PointerEvent& event) {
    // Starting from the press, not from the current position, keeps the distance the pointer
    // covered before the drag began.
    Feed(&ScrollMover::Down, event.pressPosition, onStartScroll);
}

void ScrollRect2D::OnDrag(const PointerEvent& event) {
    Feed(&ScrollMover::Move, event.position, onScroll);
}

void ScrollRect2D::OnEndDrag(const PointerEvent& event) {
    Feed(&ScrollMover::Up, event.position, onFinishScroll);
}

void ScrollRect2D::Validate() {
    if (!_viewport || !_content || !_collider)
        throw ContentError("it needs a _viewport, a _content and a _collider");
}

void ScrollRect2D::OnCreate() {
    if (!_eventCamera)
        _eventCamera = Camera::Main();
    // Both movers need their bounds before SetPosition, which clamps the authored position to
    // them.
    _xMover.Init(*_content, *_viewport);
    _yMover.Init(*_content, *_viewport);
    SetPosition(Vec2(_content->Object().LocalPosition()));
}

void ScrollRect2D::OnLateUpdate() {
    _xMover.Update(Time::Delta());
    _yMover.Update(Time::Delta());
    Vec2 position = _content->Object().LocalPosition();
    // The direction values are bits, so a value of 3 scrolls both axes. An axis that does not
    // scroll keeps the content's own coordinate, although its mover runs too.
    if (int(_scrollType) & int(ScrollDirectionType::Horizontal))
        position.x = _xMover.ScrollPosition();
    if (int(_scrollType) & int(ScrollDirectionType::Vertical))
        position.y = _yMover.ScrollPosition();
    _content->Object().SetLocalPosition(position);
}

Vec2 ScrollRect2D::GetContentPositionByElement(const SceneObject& element) const {
    return GetContentPosition(element.Position());
}

Vec2 ScrollRect2D::GetContentPositionByElement(const UiRect& element) const {
    // An element 600 wide in a viewport 400 wide is shifted by a further 100 to the left: its
    // centre lands at -100 and its right edge at 200, the viewport's own edge. For a smaller
    // element the difference is negative and becomes 0. The numbers assume centred pivots.
    return GetContentPositionByElement(element.Object()) - glm::max((element.Size() - _viewport->Size()) * 0.5f, 0.f);
}

void ScrollRect2D::Feed(void (ScrollMover::*step)(float), Vec2 screenPoint, const Event<>& notification) {
    if (!_dragIsActive)
        return;
    const Vec2 point = PointerInWorld(_eventCamera, screenPoint);
    (_xMover.*step)(point.x);
    (_yMover.*step)(point.y);
    notification();
}

void ElementRaycaster2D::OnPointerDown(const PointerEvent& event) {
    const std::vector<RayHit> hits =
        Physics::Current().Raycast(PointerInWorld(_camera, event.position), Vec2(), float(_distance));
    std::vector<Ref<Collider>> colliders;
    // One hit more than the limit is read, because the pressed area can take up one of them and is
    // left out: a limit of 5 looks at six hits.
    for (int i = 0; i < std::min(int(hits.size()), _maxColliders + 1); ++i)
        if (hits[size_t(i)].collider != _colliderArea)
            colliders.push_back(hits[size_t(i)].collider);
    onFind(event.position, colliders);
}

} // namespace Ruridid
