/*
 * Moves a child rectangle behind a window according to an offset that grows rightwards and
 * downwards. Dragging sets the offset from the held point, while Glide carries it on by the speed
 * after release. Each frame OnBeforeRender updates the speed or the glide, and then Show places
 * the content and the bar.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Errors.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

constexpr float kOverpullShare = 0.3f;
/// How fast the speed, and a pull beyond the ends, die away.
constexpr float kFriction = 3, kSpring = 14;
constexpr float kWheelStep = 70;

} // namespace

Vec2 ScrollView::MaxOffset() const {
    // Content smaller than the view gives 0, and so does an axis that does not scroll.
    return glm::max(content->Size() - Object().Get<UiRect>().Size(), 0.f) * Vec2(horizontal, vertical);
}

void ScrollView::SetOffset(Vec2 offset) {
    // Setting _lastOffset too keeps a jump from being measured as drag speed.
    _offset = _lastOffset = glm::clamp(offset, Vec2(), MaxOffset());
    _speed = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _grip = _offset + Reach(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_grip)
        return;
    const Vec2 wanted = (*_grip - Reach(event.position)) * Vec2(horizontal, vertical);
    // Only part of a pull beyond the ends counts: a wanted offset of -100 becomes -30.
    _offset = Lerp(glm::clamp(wanted, Vec2(), MaxOffset()), wanted, kOverpullShare);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A view that does not scroll vertically turns the wheel's vertical movement into sideways
    // scrolling.
    const Vec2 notches = vertical ? event.delta * Vec2(1, -1) : Vec2(event.delta.x - event.delta.y, 0);
    SetOffset(_offset + notches * kWheelStep);
}

void ScrollView::Validate() {
    if (!content || content->Object().Parent() != &Object() || !Object().Find<UiRect>())
        throw ContentError("it needs a UiRect of its own and a child as its content");
}

void ScrollView::OnCreate() {
    _view = Object().Get<UiRect>();
    _view->catchesPointer = true;
}

void ScrollView::OnBeforeRender() {
    const float seconds = Time::UnscaledDelta();
    if (!_grip)
        Glide(seconds);
    else if (seconds > 0)
        _speed = Lerp(_speed, (_offset - _lastOffset) / seconds, 0.5f);
    _lastOffset = _offset;
    Show();
}

Vec2 ScrollView::Reach(Vec2 screenPosition) const {
    // Flips y, because local y grows upwards and the offset downwards.
    return ScreenToLocal(Object(), screenPosition).value_or(Vec2()) * Vec2(1, -1);
}

void ScrollView::Glide(float seconds) {
    _offset += _speed * seconds;
    const Vec2 inside = glm::clamp(_offset, Vec2(), MaxOffset());
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = _offset[axis] - inside[axis];
        _speed[axis] *= std::exp(-seconds * (beyond == 0 ? kFriction : 2 * kSpring));
        if (std::abs(_speed[axis]) < 5)
            _speed[axis] = 0;
        // The excess shrinks exponentially: 100 beyond the end is about 25 after 0.1 seconds.
        // Below 0.1 it snaps to the end.
        _offset[axis] = inside[axis] + (std::abs(beyond) < 0.1f ? 0 : beyond * std::exp(-seconds * kSpring));
    }
}

void ScrollView::Show() {
    SceneObject& moved = content->Object();
    const Rect view = _view->LocalRect(), held = content->LocalRect();
    const Vec2 wanted(view.min.x - held.min.x - _offset.x, view.max.y - held.max.y + _offset.y);
    const Vec2 local = moved.LocalPosition(), shifted = wanted - content->Origin();
    moved.SetLocalPosition(Vec2(horizontal ? shifted.x : local.x, vertical ? shifted.y : local.y));

    if (!bar)
        return;
    const int axis = vertical ? 1 : 0;
    bar->Object().SetActive(MaxOffset()[axis] > 0);
    const float from = InverseLerp(0, held.Size()[axis], _offset[axis]);
    const float to = InverseLerp(0, held.Size()[axis], _offset[axis] + view.Size()[axis]);
    // Anchors count from the bottom, so a vertical bar is flipped. Content of 1000, a view of 250
    // and an offset of 250 give shares 0.25 to 0.5, and anchors 0.5 to 0.75.
    bar->anchor.min[axis] = vertical ? 1 - to : from;
    bar->anchor.max[axis] = vertical ? 1 - from : to;
}

} // namespace Ruridid
