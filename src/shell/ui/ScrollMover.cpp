/*
 * Keeps one axis of a scrolled content as a single position that follows a drag, is tweened, or
 * glides with a fading speed. Down, Move and Up merely record the pointer; Update does the moving,
 * so it has to run every frame, after Init has supplied the bounds.
 */
#include "shell/ui/ScrollMover.h"

namespace Ruridid {

void ScrollMover::Init(const UiRect& viewBounds, const UiRect& totalBounds) {
    Init(viewBounds, totalBounds.LocalRect(), totalBounds.pivot);
}

void ScrollMover::Init(const UiRect& viewBounds, const Rect& totalBoundsRect, Vec2 totalBoundsPivot) {
    _viewBounds = viewBounds;
    _totalBoundsRect = totalBoundsRect;
    _totalBoundsPivot = totalBoundsPivot;
    UpdateBounds();
}

void ScrollMover::Down(float pointerPosition) {
    StopTargetMove();
    _drag = {pointerPosition, _scrollPosition, pointerPosition};
}

void ScrollMover::Move(float pointerPosition) {
    if (_drag)
        _drag->pointerPosition = pointerPosition;
}

void ScrollMover::Up(float) {
    _drag.reset();
}

void ScrollMover::Update(float dTime) {
    UpdateBounds();
    if (_drag) {
        const float target = _drag->scrollDownPosition + _drag->pointerPosition - _drag->pointerDownPosition;
        if (dTime > 0)
            _speed = (target - _scrollPosition) / dTime;
        _scrollPosition = ClampInertiaScroll(target);
    } else if (!_targetTween.IsAlive() && dTime > 0) {
        // Raising the rate to the elapsed time makes the slowdown independent of the frame rate:
        // two steps of half a second leave the same 0.135 as one of a second.
        _speed *= std::pow(_decelerationRate, dTime);
        _scrollPosition = ClampInertiaScroll(_scrollPosition + _speed * dTime);
    }
}

Tween ScrollMover::MoveToTarget(float value, float duration, Ease ease) {
    StopTargetMove();
    _targetTween = Tween::Field(_moveLifetime.emplace(), _scrollPosition, ClampScrollPosition(value), duration);
    return _targetTween.SetEase(ease);
}

void ScrollMover::UpdateBounds() {
    if (!clampPosition || !_viewBounds)
        return;
    const int axis = _type == MoverType::Vertical ? 1 : 0;
    const float content = _viewBounds->Size()[axis], contentPivot = _viewBounds->pivot[axis];
    const float viewport = _totalBoundsRect.Size()[axis], viewportPivot = _totalBoundsPivot[axis];
    if (content <= 0)
        return;
    // Content 1000 and viewport 400 with centred pivots give 500 - 200 = 300 here and 200 - 500 =
    // -300 below, so the position runs from -300 to 300.
    const float lowEdgesMeet = content * contentPivot - viewport * viewportPivot;
    const float highEdgesMeet = viewport * (1 - viewportPivot) - content * (1 - contentPivot);
    if (content > viewport) {
        _min = highEdgesMeet;
        _max = lowEdgesMeet;
    } else {
        // A content that fits gets one resting place: 0 if it lies inside the viewport there,
        // otherwise the nearest position where it does.
        _min = _max = lowEdgesMeet > 0 ? lowEdgesMeet : std::min(highEdgesMeet, 0.f);
    }
}

float ScrollMover::ClampScrollPosition(float scrollPos) const {
    return clampPosition ? std::min(std::max(scrollPos, _min), _max) : scrollPos;
}

float ScrollMover::ClampInertiaScroll(float newScroll) {
    const float inside = ClampScrollPosition(newScroll);
    if (inside != newScroll)
        ReduceSpeed();
    // With a maximum of 300, a pull to 340 shows as 310. Gliding applies this again each step, so
    // at no speed 310 becomes 302.5 and the content eases back to its end.
    return inside + (newScroll - inside) * _scrollRopeLevel;
}

void ScrollMover::StopTargetMove() {
    _moveLifetime.reset();
    std::exchange(_targetTween, {}).Kill();
}

} // namespace Ruridid
