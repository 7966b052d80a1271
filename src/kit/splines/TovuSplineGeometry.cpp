/*
 * Evaluates a spline by turning each pair of neighbouring control points into a cubic curve and
 * leaving sampling and projection to that curve. The point types decide the handles, and the
 * handles decide both the curves and the side normals. Lookups go through the wrapping GetPoint,
 * so the last curve of a loop closes on the first point without special handling. Whole-spline
 * parameters are first split into a curve index and a local parameter, which the windowed samplers
 * and the ranged projection share.
 */
#include "kit/splines/TovuSplineGeometry.h"

#include "engine/base/Errors.h"

namespace Ruridid {

TovuSplinePoint TovuSplinePoint::Transform(const Mat4& localToWorld) const {
    TovuSplinePoint result = *this;
    result.position = TransformPoint(localToWorld, position);
    // A fourth component of 0 keeps the translation out of the handles. They are not normalized,
    // so a scale in the matrix lengthens them too.
    result.nextDirection = Vec3(localToWorld * Vec4(nextDirection, 0));
    result.prevDirection = Vec3(localToWorld * Vec4(prevDirection, 0));
    return result;
}

Vec3 TovuSplineGeometry::operator[](int index) const {
    return At(points, index, "spline points").position;
}

const TovuSplinePoint& TovuSplineGeometry::GetPoint(int index) const {
    return At(points, TovuPolyExtension::WrapIndex(*this, index), "spline points");
}

// At an open end the missing neighbour resolves to the point itself, which shortens the handle.
// With points at x = 0, 4 and 8 and a tension of 0.25, the middle handle is 2 long and the first
// is 1.
Vec3 TovuSplineGeometry::SmoothHandle(int index) const {
    return (GetPoint(index + 1).position - GetPoint(index - 1).position) * tension;
}

Vec3 TovuSplineGeometry::GetFrontDirection(int index) const {
    switch (const TovuSplinePoint& point = GetPoint(index); point.type) {
        case TovuSplinePointType::Line: return Normalized(GetPoint(index + 1).position - point.position);
        case TovuSplinePointType::Spline: return SmoothHandle(index);
        case TovuSplinePointType::SymmetryBezier:
        case TovuSplinePointType::FreeBezier: return point.nextDirection;
        default: return {};
    }
}

Vec3 TovuSplineGeometry::GetBackDirection(int index) const {
    switch (const TovuSplinePoint& point = GetPoint(index); point.type) {
        case TovuSplinePointType::Line: return Normalized(GetPoint(index - 1).position - point.position);
        case TovuSplinePointType::Spline: return -SmoothHandle(index);
        // The stored prevDirection is ignored for this type, so editing nextDirection moves both
        // sides.
        case TovuSplinePointType::SymmetryBezier: return -point.nextDirection;
        case TovuSplinePointType::FreeBezier: return point.prevDirection;
        default: return {};
    }
}

Vec3 TovuSplineGeometry::GetNormal(int index, Vec3 upVector) const {
    // The operands are swapped in the second product because the back direction points the other
    // way; without that the two sides would cancel on a straight run. For front (1, 0, 0), back
    // (-1, 0, 0) and up (0, 0, 1), both products give (0, -1, 0).
    return Normalized(Normalized(glm::cross(GetFrontDirection(index), upVector)) +
                      Normalized(glm::cross(upVector, GetBackDirection(index))));
}

BezierCurve TovuSplineGeometry::GetBezierCurveInfo(int i) const {
    const TovuSplinePoint &a = GetPoint(i), &b = GetPoint(i + 1);
    return {a.position, a.position + GetFrontDirection(i), b.position + GetBackDirection(i + 1), b.position, a.uv, b.uv,
            detail};
}

BezierCurve TovuSplineGeometry::GetBezierCurveOffsetInfo(int i, Vec3 upVector, float offset) const {
    const auto moved = [&](int index) {
        const TovuSplinePoint& point = GetPoint(index);
        // The sign picks the width and also the side. An offset of -2 with a right width of 1.5
        // moves the point 3 units against the normal.
        return point.position + GetNormal(index, upVector) * (offset > 0 ? point.widthLeft : point.widthRight) * offset;
    };
    const TovuSplinePoint &a = GetPoint(i), &b = GetPoint(i + 1);
    const Vec3 from = moved(i), to = moved(i + 1);
    const float chord = glm::distance(a.position, b.position);
    // Handles grow or shrink with the chord so that the moved curve keeps its proportions: a chord
    // of 4 that becomes 6 scales them by 1.5. Coinciding points have no chord to divide by, so
    // their handles stay as they are.
    const float handleScale = Coincide(a.position, b.position) ? 1 : glm::distance(from, to) / chord;
    return {
        from,  from + GetFrontDirection(i) * handleScale, to + GetBackDirection(i + 1) * handleScale, to, a.uv, b.uv,
        detail};
}

void TovuSplineGeometry::GetCurves(std::vector<BezierCurve>& curves) const {
    curves.clear();
    for (int i = 0; i < CurveCount(); ++i)
        curves.push_back(GetBezierCurveInfo(i));
}

SplineLocation TovuSplineGeometry::GetLocation(float u) const {
    const int count = CurveCount();
    const float scaled = float(count) * u;
    // The cap keeps u = 1 on the last curve instead of one past it. With 4 curves, 0.6 scales to
    // 2.4 and gives curve 2 at 0.4, while 1 gives curve 3 at 1. With no curves the index is 0, so
    // callers that need a real curve must check the count.
    const int index = int(std::min(scaled, float(std::max(count - 1, 0))));
    return {index, scaled - float(index)};
}

// Undoes GetLocation: curve 2 at 0.4 out of 4 curves gives 0.6 again.
float TovuSplineGeometry::GetLocationU(SplineLocation location) const {
    return CurveCount() > 0 ? (float(location.index) + location.u) / float(CurveCount()) : 0;
}

TovuSplinePointInfo TovuSplineGeometry::GetPointInfo(float u) const {
    const SplineLocation location = GetLocation(u);
    return GetBezierCurveInfo(location.index).GetPoint(location.u);
}

void TovuSplineGeometry::GetDrawVertices(std::vector<Vec3>& vertices, int detail) const {
    vertices.clear();
    for (int i = 0; i < CurveCount(); ++i)
        GetBezierCurveInfo(i).GetPoints(vertices, detail);
}

void TovuSplineGeometry::GetDrawVertices(std::vector<TovuSplinePointInfo>& vertices, int detail) const {
    vertices.clear();
    for (int i = 0; i < CurveCount(); ++i)
        GetBezierCurveInfo(i).GetPoints(vertices, detail);
}

namespace {

/// Samples a window of the curves that `curveAt` builds. A window that runs backwards keeps its two end stretches.
template <class CurveAt>
void SampleWindow(std::vector<Vec3>& vertices, SplineLocation first, SplineLocation last, int detail, CurveAt curveAt) {
    vertices.clear();
    // A window within one curve is sampled once, from its start to its end; the stretches below
    // would run on to the curve's end and begin again at its start. With 4 curves, a range of 0.1
    // to 0.6 takes curve 0 from 0.4, all of curve 1, and curve 2 up to 0.4.
    if (first.index == last.index)
        return curveAt(first.index).GetPoints(vertices, first.u, last.u, detail);
    curveAt(first.index).GetPoints(vertices, first.u, 1, detail);
    for (int i = first.index + 1; i < last.index; ++i)
        curveAt(i).GetPoints(vertices, detail);
    curveAt(last.index).GetPoints(vertices, 0, last.u, detail);
}

} // namespace

void TovuSplineGeometry::GetDrawVertices(std::vector<Vec3>& vertices, RangeFloat range, int detail) const {
    SampleWindow(vertices, GetLocation(range.min), GetLocation(range.max), detail,
                 [this](int i) { return GetBezierCurveInfo(i); });
}

void TovuSplineGeometry::GetDrawOffsetVertices(std::vector<Vec3>& vertices, Vec3 upVector, float offset,
                                               int detail) const {
    vertices.clear();
    for (int i = 0; i < CurveCount(); ++i)
        GetBezierCurveOffsetInfo(i, upVector, offset).GetPoints(vertices, detail);
}

void TovuSplineGeometry::GetDrawOffsetVertices(std::vector<Vec3>& vertices, Vec3 upVector, RangeFloat range,
                                               float offset, int detail) const {
    SampleWindow(vertices, GetLocation(range.min), GetLocation(range.max), detail,
                 [&](int i) { return GetBezierCurveOffsetInfo(i, upVector, offset); });
}

void TovuSplineGeometry::GetDrawStableOffsetVertices(std::vector<Vec3>& vertices, Vec3 upVector, float offset,
                                                     int detail) const {
    vertices.clear();
    // Samples the unmoved curve and passes the offset on to the sampling, unlike
    // GetDrawOffsetVertices, which moves the control points first.
    for (int i = 0; i < CurveCount(); ++i)
        GetBezierCurveInfo(i).GetPoints(vertices, upVector, offset, offset, detail);
}

void TovuSplineGeometry::GetSplinePoints(std::vector<Vec3>& vertices) const {
    vertices.clear();
    for (const TovuSplinePoint& point : points)
        vertices.push_back(point.position);
}

Vec3 TovuSplineGeometry::Projection(Vec3 v) const {
    float u = 0;
    Vec3 onPolygon;
    const int edge = TovuPolyExtension::GetProjectionEdgeIndex(*this, v, u, onPolygon);
    // The fraction along the polygon's edge serves as the curve parameter, which is why the result
    // is only approximate. Past an open end the edge equals the point count; both curve ends then
    // resolve to the last point, and u = 1 lands on it.
    return GetBezierCurveInfo(edge).Position(u);
}

bool TovuSplineGeometry::Projection(Vec3 position, BezierCurvesProjection& projection) const {
    projection = {};
    // The count is checked here because GetLocation would name curve 0 even when there is none.
    return CurveCount() > 0 && Projection(position, {0, 1}, projection);
}

bool TovuSplineGeometry::Projection(Vec3 position, RangeFloat range, BezierCurvesProjection& projection) const {
    projection = {};
    bool found = false;
    const SplineLocation first = GetLocation(range.min), last = GetLocation(range.max);
    // Only the first and last curves are cut to the range; those between are searched whole. A
    // range whose end falls on an earlier curve than its start searches nothing and returns false.
    for (int i = first.index; i <= last.index; ++i) {
        const auto candidate =
            BezierCurvesProjection::Of(i, GetBezierCurveInfo(i), position, i == first.index ? first.u : 0,
                                       i == last.index ? last.u : 1, kProjectionThreshold);
        // The flag admits the first candidate whatever distance the cleared projection holds.
        // Among equal distances the earliest curve wins.
        if (!found || candidate.distance < projection.distance)
            projection = candidate;
        found = true;
    }
    return found;
}

void TovuSplineGeometry::InsertPoint(Vec3 position, const TovuSplinePoint& point) {
    const int edge = TovuPolyExtension::GetProjectionEdgeIndex(*this, position);
    // A position on edge 1 goes in before index 2, between that edge's ends. Past an open end the
    // edge is already the point count, so the cap turns the insertion into an append; it does the
    // same for an empty spline.
    points.insert(points.begin() + std::min(edge + 1, Count()), point);
}

void TovuSplineGeometry::SwitchType(int index) {
    TovuSplinePoint& point = At(points, index, "spline points");
    point.type = GetNextType(point.type);
    // The handles are filled in for every type, even one that does not read them, so a later
    // switch to a Bezier type starts from the smooth shape. Handles that are already set are kept.
    if (Coincide(point.nextDirection, {}))
        point.nextDirection = SmoothHandle(index);
    // Must follow the step above, because it mirrors the forward handle that may just have been
    // made.
    if (Coincide(point.prevDirection, {}))
        point.prevDirection = -point.nextDirection;
}

// None enters the cycle at Spline and is not returned to; the other four follow one another in a
// ring.
TovuSplinePointType TovuSplineGeometry::GetNextType(TovuSplinePointType type) {
    switch (type) {
        case TovuSplinePointType::None:
        case TovuSplinePointType::Line: return TovuSplinePointType::Spline;
        case TovuSplinePointType::Spline: return TovuSplinePointType::SymmetryBezier;
        case TovuSplinePointType::SymmetryBezier: return TovuSplinePointType::FreeBezier;
        case TovuSplinePointType::FreeBezier: return TovuSplinePointType::Line;
    }
    return TovuSplinePointType::None;
}

} // namespace Ruridid
