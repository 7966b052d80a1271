#pragma once

#include "engine/input/Pointer.h"
#include "kit/learnwrite/SplineStrokeMesh.h"
#include "kit/movers/LerpEntry.h"

namespace Ruridid {

class Camera;

/// The handle that a child pulls along a stroke. It reports the finger, and glides to wherever its slider sends it.
class SplineSliderThumb : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void SetPosition(Vec3 position, bool immediately);
    /// Ignores the rest of the present gesture.
    void ResetDrag();

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    /// Each carries a screen position. A gesture ends with `dragEnd`, or with `resetDrag` if it is cut short.
    Event<Vec2> dragBegin, drag, resetDrag, dragEnd;

private:
    void OnUpdate() override;
    LerpEntry<Vec3>& Glide();

    float _lerpK = 40;
    bool _drag = false;
    std::optional<LerpEntry<Vec3>> _position;
    Vec2 _lastPosition;

    BOOST_DESCRIBE_CLASS(SplineSliderThumb, (Component), (), (), (_lerpK))
};

/// Beside a SplineSlider, lets one tap trace the whole stroke.
class SplineSliderOneClick : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { onClick(); }

    Event<> onClick;

    BOOST_DESCRIBE_CLASS(SplineSliderOneClick, (Component), (), (), ())
};

/// Traces one stroke. A finger is followed while it stays near the spline and near the part already traced; otherwise
/// the gesture is refused and the thumb waits to be taken again. Amounts are the spline's parameter. The stroke's
/// place in the world is fixed at creation, so it must not be moved or scaled, not even while hidden.
class SplineSlider : public Component {
public:
    /// Every change of the amount goes through here.
    void UpdateAmount(float amount);
    float GetAmount() const { return _fill->GetFinishAmount(); }
    SplineSliderThumb& GetThumb() const { return *_thumb; }

    void ThumbOnDrag(Vec2 screenPosition);
    /// With `limit`, a point too far to the side is refused.
    void ApplyThumbProjection(Vec3 worldPoint, bool limit);
    /// The point of the plane z = 0 that is seen at a screen position.
    static Vec2 Raycast(const Camera* camera, Vec2 screenPosition);

    Event<float> onUpdateAmount;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<TovuSpline> _spline;
    Ref<SplineMeshAmountBase> _fill;
    Ref<SplineSliderThumb> _thumb;
    /// How much the amount may change in one move.
    float _forwardRange = 0.05f, _backwardRange = 0.05f;
    /// How far from the spline the finger may be, in world units.
    float _widthRange = 0.75f;
    TovuSplineGeometry _splineGeometry;

    BOOST_DESCRIBE_CLASS(SplineSlider, (Component), (), (),
                         (_spline, _fill, _thumb, _forwardRange, _backwardRange, _widthRange))
};

/// Keeps its object's y axis pointing at the stroke a little ahead of the traced amount.
class SplineSliderThumbDirectionCorrection : public Component {
public:
    void LookAt(float amount);

private:
    void OnCreate() override;

    Ref<TovuSpline> _spline;
    Ref<SplineSlider> _slider;
    float _nextAmountStep = 0.1f;
    TovuSplineGeometry _splineGeometry;

    BOOST_DESCRIBE_CLASS(SplineSliderThumbDirectionCorrection, (Component), (), (), (_spline, _slider, _nextAmountStep))
};

} // namespace Ruridid
