#pragma once

#include "core/util/Range.h"
#include "kit/splines/BezierCurve.h"
#include "kit/splines/TovuPoly.h"

namespace Ruridid {

/// How a spline leaves and enters a point: without handles, with unit handles aimed at the neighbours, smoothly along
/// the chord between them, with one mirrored handle, or with two free ones.
enum class TovuSplinePointType { None, Line, Spline, SymmetryBezier, FreeBezier };
BOOST_DESCRIBE_ENUM(TovuSplinePointType, None, Line, Spline, SymmetryBezier, FreeBezier)

/// A control point. Its handles are relative to its position.
struct TovuSplinePoint {
    Vec3 position;
    Vec2 uv;
    Vec3 nextDirection, prevDirection;
    float widthLeft = 1, widthRight = 1;
    TovuSplinePointType type = TovuSplinePointType::None;

    TovuSplinePoint Transform(const Mat4& localToWorld) const;
    bool operator==(const TovuSplinePoint&) const = default;
};
BOOST_DESCRIBE_STRUCT(TovuSplinePoint, (), (position, uv, nextDirection, prevDirection, widthLeft, widthRight, type))

/// A curve of a spline and a parameter local to it.
struct SplineLocation {
    int index = 0;
    float u = 0;
};

/// The mathematics of a spline, on a copy of its control points. The parameter `u` runs from 0 to 1 and gives every
/// curve an equal share, whatever its length. The samplers replace the contents of their list and repeat each joint.
class TovuSplineGeometry : public ITovuPoly {
public:
    static constexpr float kProjectionThreshold = 0.0001f;

    Vec3 operator[](int index) const override;
    bool IsLoop() const override { return loop; }
    int Count() const override { return int(points.size()); }
    int CurveCount() const { return loop ? Count() : std::max(Count() - 1, 0); }

    /// Takes any index; see TovuPolyExtension::WrapIndex.
    const TovuSplinePoint& GetPoint(int index) const;
    Vec3 GetFrontDirection(int index) const;
    Vec3 GetBackDirection(int index) const;
    /// The side direction at a control point; zero at one without handles.
    Vec3 GetNormal(int index, Vec3 upVector) const;

    BezierCurve GetBezierCurveInfo(int i) const;
    /// Curve `i` moved along the normals by `offset` times the width of its points on that side.
    BezierCurve GetBezierCurveOffsetInfo(int i, Vec3 upVector, float offset) const;
    void GetCurves(std::vector<BezierCurve>& curves) const;

    /// A `u` just outside [0, 1] stays on the end curve, with a local parameter outside [0, 1].
    SplineLocation GetLocation(float u) const;
    float GetLocationU(SplineLocation location) const;
    TovuSplinePointInfo GetPointInfo(float u) const;

    void GetDrawVertices(std::vector<Vec3>& vertices, int detail) const;
    void GetDrawVertices(std::vector<TovuSplinePointInfo>& vertices, int detail) const;
    void GetDrawVertices(std::vector<Vec3>& vertices, RangeFloat range, int detail) const;
    void GetDrawOffsetVertices(std::vector<Vec3>& vertices, Vec3 upVector, float offset, int detail) const;
    void GetDrawOffsetVertices(std::vector<Vec3>& vertices, Vec3 upVector, RangeFloat range, float offset,
                               int detail) const;
    /// Every sample is exactly `offset` from the spline; the points' widths play no part.
    void GetDrawStableOffsetVertices(std::vector<Vec3>& vertices, Vec3 upVector, float offset, int detail) const;
    void GetSplinePoints(std::vector<Vec3>& vertices) const;

    /// A quick guess at the nearest point, made on the polygon of the control points.
    Vec3 Projection(Vec3 v) const;
    /// The nearest point; false, with `projection` cleared, when there is no curve to search.
    bool Projection(Vec3 position, BezierCurvesProjection& projection) const;
    bool Projection(Vec3 position, RangeFloat range, BezierCurvesProjection& projection) const;

    /// Inserts `point` where `position` falls along the polygon of the control points.
    void InsertPoint(Vec3 position, const TovuSplinePoint& point);
    /// Moves a point on to its next type, and gives it handles if it has none.
    void SwitchType(int index);
    static TovuSplinePointType GetNextType(TovuSplinePointType type);

    std::vector<TovuSplinePoint> points;
    bool loop = false;
    float tension = 0.25f;
    int detail = 32;

private:
    Vec3 SmoothHandle(int index) const;
};

} // namespace Ruridid
