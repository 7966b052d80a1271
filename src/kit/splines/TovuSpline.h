#pragma once

#include "engine/scene/Component.h"
#include "kit/splines/BezierCurvesFilter.h"
#include "kit/splines/PolyLength.h"
#include "kit/splines/TovuSplineGeometry.h"

namespace Ruridid {

/// Flags for what an editing tool draws of a spline.
enum class SplineEditorVisibility { None = 0, Geometry = 1, Tangents = 2, All = Geometry | Tangents };
BOOST_DESCRIBE_ENUM(SplineEditorVisibility, None, Geometry, Tangents, All)

/// An authored path, in its object's local space. To work with it, copy it into a TovuSplineGeometry.
class TovuSpline : public Component {
public:
    void CopyTo(TovuSplineGeometry& target) const;
    void CopyToWorld(TovuSplineGeometry& target) const;
    /// Keeps its own detail.
    void CopyFrom(const TovuSplineGeometry& source);
    /// The whole spline in world space as it is now, to be walked by arc length.
    PolyLength<TovuSplinePointInfo> MeasureInWorld(int samplesPerCurve) const;

    std::vector<TovuSplinePoint> points{{.position = {-1, 0, 0}}, {.position = {1, 0, 0}}};
    SplineEditorVisibility editorVisibility = SplineEditorVisibility::All;
    bool loop = false;
    /// Samples for each curve.
    int detail = 32;
    bool useWorldSpace = false, useWidthLeft = false, useWidthRight = false;
    /// Makes a BezierCurvesFilter run each curve backwards.
    bool reverse = false;
    float widthScale = 1;

    BOOST_DESCRIBE_CLASS(TovuSpline, (Component),
                         (points, editorVisibility, loop, detail, useWorldSpace, useWidthLeft, useWidthRight, reverse,
                          widthScale),
                         (), ())
};

/// Keeps an object at some arc length along a spline, with its z axis along the way. The path is fixed at creation.
class TovuSplinePath : public Component {
public:
    void Init();
    void SetAmount(float amount) { _amount = amount; }

private:
    void OnCreate() override { Init(); }
    void OnLateUpdate() override;

    Ref<TovuSpline> _spline;
    Ref<SceneObject> _target;
    float _offset = 0, _amount = 0;
    /// Whether the amount and offset are shares of the whole length.
    bool _normalizedAmount = true;
    int _detail = 10;
    std::optional<PolyLength<TovuSplinePointInfo>> _splineLength;

    BOOST_DESCRIBE_CLASS(TovuSplinePath, (Component), (), (),
                         (_spline, _target, _offset, _amount, _normalizedAmount, _detail))
};

/// An area enclosed by splines, as they were at creation or at the last refresh.
class TovuSplinesPoly : public Component {
public:
    /// Gathers the outline again: in the local space of `inverseTransform`, or without one in world space.
    void RefreshCurves(const SceneObject* inverseTransform);
    bool IsPointInside(Vec3 position) const { return TovuPolyHelper::IsPointInside(_curves, position); }
    bool IsPointInsideY(Vec3 position) const { return TovuPolyHelper::IsPointInsideY(_curves, position); }

    /// Takes the active splines on and below the object in place of `splines`.
    bool useChildren = false;
    std::vector<Ref<TovuSpline>> splines;

private:
    void OnCreate() override { RefreshCurves(nullptr); }

    std::vector<BezierCurve> _curves;

    BOOST_DESCRIBE_CLASS(TovuSplinesPoly, (Component), (useChildren, splines), (), ())
};

} // namespace Ruridid
