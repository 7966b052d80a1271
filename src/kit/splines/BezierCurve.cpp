/*
 * Evaluates, samples and searches one cubic curve. The constructor works out the bounds and
 * whether the curve is straight; Position, Tangent, Projection and Cross each have a linear path
 * for a straight one, so that a parameter from one fits the others. BezierCurvesProjection::Of
 * turns a found parameter back into a point and a distance.
 */
#include "kit/splines/BezierCurve.h"

namespace Ruridid {
namespace {

float Fraction(int step, int steps) {
    return steps > 0 ? float(step) / float(steps) : 0;
}

float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

} // namespace

BezierCurve::BezierCurve(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec2 uv1, Vec2 uv2, int detail)
    : _uv1(uv1),
      _uv2(uv2),
      _point1(p1),
      _point2(p2),
      _point3(p3),
      _point4(p4),
      _bounds{p1, p1},
      _detail(detail),
      _isStraight(Coincide(p1, p2) && Coincide(p3, p4)) {
    for (const Vec3& point : {p2, p3, p4})
        _bounds.Include(point);
}

BezierCurve BezierCurve::Transform(const Mat4& localToWorld) const {
    const auto carry = [&](Vec3 point) { return Ruridid::TransformPoint(localToWorld, point); };
    // Goes through the constructor, so the box and the straight flag are worked out anew for the
    // moved points.
    return {carry(_point1), carry(_point2), carry(_point3), carry(_point4), _uv1, _uv2, _detail};
}

Vec3 BezierCurve::Position(float u) const {
    // With both handles on the ends the cubic would cover the same line unevenly: at u = 0.25 it
    // is only 0.15625 of the way along, where Lerp is at 0.25.
    return _isStraight ? Lerp(_point1, _point4, u) : Splines::Curve::Cubic(_point1, _point2, _point3, _point4, u);
}

Vec3 BezierCurve::Tangent(float u) const {
    if (_isStraight)
        return _point4 - _point1;
    // A handle on its end point makes the cubic's tangent zero there, which would leave Normal
    // without a direction. The quadratic of the remaining points heads for the other handle
    // instead.
    if (Coincide(_point1, _point2))
        return Splines::Curve::ConicTangent(_point1, _point3, _point4, u);
    if (Coincide(_point3, _point4))
        return Splines::Curve::ConicTangent(_point1, _point2, _point4, u);
    return Splines::Curve::CubicTangent(_point1, _point2, _point3, _point4, u);
}

Vec3 BezierCurve::TransformNormal(Vec3 p, float u, Vec3 upVector) const {
    const Vec3 up = Normalized(upVector);
    return Normalized(Tangent(u)) * p.z + up * p.y + Normal(u, up) * p.x;
}

void BezierCurve::GetPoints(std::vector<Vec3>& resultPoints, int detail) const {
    for (int j = 0; j <= detail; ++j)
        resultPoints.push_back(Position(Fraction(j, detail)));
}

void BezierCurve::GetPoints(std::vector<TovuSplinePointInfo>& resultPoints, int detail) const {
    for (int j = 0; j <= detail; ++j)
        resultPoints.push_back(GetPoint(Fraction(j, detail)));
}

void BezierCurve::GetPoints(std::vector<Vec3>& resultPoints, float startU, float finishU, int detail) const {
    // From 0.25 to 0.75 with a detail of 10 this is 5 steps, so 6 samples. A stretch too short for
    // one step still gets its two ends.
    const int steps = std::max(1, int((finishU - startU) * float(detail)));
    for (int j = 0; j <= steps; ++j)
        resultPoints.push_back(Position(Lerp(startU, finishU, Fraction(j, steps))));
}

void BezierCurve::GetPoints(std::vector<Vec3>& resultPoints, Vec3 upVector, float offset0, float offset1,
                            int detail) const {
    for (int j = 0; j <= detail; ++j) {
        const float u = Fraction(j, detail);
        resultPoints.push_back(Position(u) + Normal(u, upVector) * Lerp(offset0, offset1, u));
    }
}

void BezierCurve::GetEdges(std::vector<TovuEdge>& resultEdges, int detail) const {
    for (int j = 0; j < detail; ++j)
        resultEdges.push_back({Position(Fraction(j, detail)), Position(Fraction(j + 1, detail))});
}

float BezierCurve::Projection(Vec3 pos, float minU, float maxU, float threshold) const {
    if (!_isStraight)
        return ClosestSearchLoop(pos, minU, maxU, threshold);
    const float fraction = TovuEdge::Projection(_point1, _point4, pos);
    return fraction < minU ? minU : std::min(fraction, maxU);
}

float BezierCurve::ClosestSearchLoop(Vec3 pos, float beginT, float endT, float threshold) const {
    while (endT - beginT >= threshold) {
        // Keeps the half whose own middle is nearer: 0 to 1 compares 0.25 with 0.75. With a
        // threshold of 0.01, seven halvings leave a range of 1/128.
        const float middle = (beginT + endT) * 0.5f;
        // Once the ends are neighbouring floats the middle rounds to one of them, and without this
        // a threshold of 0 would loop for ever.
        if (middle <= beginT || middle >= endT)
            break;
        const bool lowerIsNearer = SquaredDistance(Position((beginT + middle) * 0.5f), pos) <
                                   SquaredDistance(Position((endT + middle) * 0.5f), pos);
        (lowerIsNearer ? endT : beginT) = middle;
    }
    const Vec3 first = Position(beginT), last = Position(endT);
    return first != last && TovuEdge::Projection(first, last, pos) < 0.5f ? beginT : endT;
}

void BezierCurve::Cross(int axis, float plane, std::vector<float>& result, float eps) const {
    result.clear();
    if (!TovuRange::Include(_bounds.min[axis], _bounds.max[axis], plane))
        return;
    // Has to agree with Position, which is linear here: from 2 to 6, a plane at 3 is crossed at
    // 0.25, where the polynomial would answer about 0.33.
    if (_isStraight)
        result.push_back(TovuRange::Cross(_point1[axis], _point4[axis], plane));
    else
        AddCross(Poly(axis), plane, result, eps);
}

void BezierCurve::AddCross(const CubicPoly& poly, float plane, std::vector<float>& result, float eps) {
    const CubicRoot roots = (poly - CubicPoly{.d = plane}).Roots();
    if (!roots.hasRealRoot && (roots.im == 0 || roots.im >= eps))
        return;
    result.push_back(roots.t0);
    // With an im of eps or more, t1 and t2 are not taken as solutions. A smaller one is treated as
    // rounding, as when a plane just touches the curve.
    if (roots.im >= eps)
        return;
    // Roots of 0.2, 0.2 and 0.7 are reported as 0.2 and 0.7.
    const auto differ = [eps](float a, float b) { return std::abs(a - b) >= eps; };
    if (differ(roots.t0, roots.t1))
        result.push_back(roots.t1);
    if (differ(roots.t0, roots.t2) && differ(roots.t1, roots.t2))
        result.push_back(roots.t2);
}

BezierCurvesProjection BezierCurvesProjection::Of(int index, const BezierCurve& curve, Vec3 position, float minU,
                                                  float maxU, float threshold) {
    const float u = curve.Projection(position, minU, maxU, threshold);
    const Vec3 point = curve.Position(u);
    return {index, curve, point, u, glm::distance(point, position)};
}

} // namespace Ruridid
