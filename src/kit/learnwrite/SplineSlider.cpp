/*
 * Lets a finger trace a stroke by pulling a thumb along a spline. A drag position is cast onto the
 * world plane, projected onto the spline near the amount reached so far, and turned into a new
 * amount, while the thumb glides to the projected point. The amount itself lives in the fill
 * ribbon, and `onUpdateAmount` passes each update on, for instance to the component that turns an
 * object along the stroke.
 */
#include "kit/learnwrite/SplineSlider.h"

#include "engine/scene/App.h"
#include "kit/PointerPlane.h"

namespace Ruridid {

LerpEntry<Vec3>& SplineSliderThumb::Glide() {
    // Made on first use, so a position can be set before the first update; `_lerpK` is read only
    // then.
    if (!_position)
        _position.emplace(std::make_shared<LerpClientTransform>(Object()), LerpConfig{.k = _lerpK}.Clone());
    return *_position;
}

void SplineSliderThumb::SetPosition(Vec3 position, bool immediately) {
    Glide().GetTarget().SetLerpPosition(position);
    if (immediately)
        Glide().Apply();
}

void SplineSliderThumb::OnUpdate() {
    Glide().Update(Time::Delta());
}

void SplineSliderThumb::ResetDrag() {
    // With the flag down, later drag and end events of this gesture are dropped, so `dragEnd` does
    // not follow `resetDrag`. The event goes out even if no drag was in progress.
    _drag = false;
    resetDrag(_lastPosition);
}

void SplineSliderThumb::OnBeginDrag(const PointerEvent& e) {
    _drag = true;
    dragBegin(_lastPosition = e.position);
}

void SplineSliderThumb::OnDrag(const PointerEvent& e) {
    if (_drag)
        drag(_lastPosition = e.position);
}

void SplineSliderThumb::OnEndDrag(const PointerEvent& e) {
    if (std::exchange(_drag, false))
        dragEnd(_lastPosition = e.position);
}

void SplineSlider::OnCreate() {
    _spline->CopyToWorld(_splineGeometry);
    _thumb->drag += Bind(this, &SplineSlider::ThumbOnDrag);
    if (auto* oneClick = Object().Find<SplineSliderOneClick>())
        oneClick->onClick += Bind(this, [this] { UpdateAmount(1); });
}

void SplineSlider::OnStart() {
    _thumb->SetPosition(_splineGeometry.GetPoint(0).position, true);
    UpdateAmount(0);
}

void SplineSlider::UpdateAmount(float amount) {
    _fill->SetFinishAmount(amount);
    onUpdateAmount(amount);
}

void SplineSlider::ThumbOnDrag(Vec2 screenPosition) {
    ApplyThumbProjection({Raycast(Camera::Main(), screenPosition), 0}, true);
}

Vec2 SplineSlider::Raycast(const Camera* camera, Vec2 screenPosition) {
    return Vec2(RayOnPlane(ViewOf(camera).ScreenRay(screenPosition)));
}

void SplineSlider::ApplyThumbProjection(Vec3 worldPoint, bool limit) {
    // A stroke traced to its end stays full, whatever the finger does before it is let go.
    if (GetAmount() >= 1)
        return _thumb->ResetDrag();
    // Past its ends a spline is one point over and over, and a long run of that would mislead the search.
    const RangeFloat window{Clamp01(GetAmount() - _backwardRange), Clamp01(GetAmount() + _forwardRange)};
    BezierCurvesProjection nearest;
    // A refusal leaves the amount and the thumb's target as they were.
    if (!_splineGeometry.Projection(worldPoint, window, nearest) || (limit && nearest.distance > _widthRange))
        return _thumb->ResetDrag();
    _thumb->SetPosition(nearest.projection, false);
    UpdateAmount(Clamp01(_splineGeometry.GetLocationU({nearest.index, nearest.u})));
}

void SplineSliderThumbDirectionCorrection::OnCreate() {
    _spline->CopyToWorld(_splineGeometry);
    _slider->onUpdateAmount += Bind(this, &SplineSliderThumbDirectionCorrection::LookAt);
    LookAt(_nextAmountStep);
}

void SplineSliderThumbDirectionCorrection::LookAt(float amount) {
    if (amount >= 1)
        return SetEnabled(false);
    const Vec3 ahead = _splineGeometry.GetPointInfo(amount + _nextAmountStep).position - Object().Position();
    // The minus sign measures the angle from the y axis: ahead = (1, 0) gives -90 degrees, which
    // turns y towards +x. A zero vector has no direction, so the old rotation stays.
    if (!Coincide(ahead, {}))
        Object().SetRotation(FromEuler({0, 0, glm::degrees(std::atan2(-ahead.x, ahead.y))}));
}

} // namespace Ruridid
