#pragma once

#include "kit/splines/CubicPoly.h"
#include "kit/splines/Curve.h"
#include "kit/splines/TovuEdge.h"

#include <vector>

namespace Ruridid {

/// A sample of a curve. The tangent is not normalised.
struct TovuSplinePointInfo {
    Vec3 position, tangent;

    static float Distance(const TovuSplinePointInfo& a, const TovuSplinePointInfo& b) {
        return glm::distance(a.position, b.position);
    }
    static TovuSplinePointInfo Lerp(const TovuSplinePointInfo& a, const TovuSplinePointInfo& b, float u) {
        return {Ruridid::Lerp(a.position, b.position, u), Ruridid::Lerp(a.tangent, b.tangent, u)};
    }
};

/// One cubic Bezier curve: the piece that every spline is made of. Evaluation holds `u` between 0 and 1, and the
/// samplers append to the lists they are given. A curve without handles is straight and runs at an even pace.
class BezierCurve {
public:
    BezierCurve() = default;
    BezierCurve(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, int detail) : BezierCurve(p1, p2, p3, p4, {}, {}, detail) {}
    BezierCurve(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec2 uv1, Vec2 uv2, int detail);

    Vec3 PointBase1() const { return _point1; }
    Vec3 PointBase2() const { return _point4; }
    /// The box of the control points, which contains the curve.
    const Bounds& GetBounds() const { return _bounds; }
    int OriginDetail() const { return _detail; }

    BezierCurve Reverse() const { return {_point4, _point3, _point2, _point1, _uv2, _uv1, _detail}; }
    BezierCurve Transform(const Mat4& localToWorld) const;
    BezierCurve InverseTransform(const Mat4& localToWorld) const { return Transform(glm::inverse(localToWorld)); }

    Vec3 Position(float u) const;
    /// Not normalised.
    Vec3 Tangent(float u) const;
    Vec3 Normal(float u, Vec3 upVector) const { return Normalized(glm::cross(Tangent(u), upVector)); }
    TovuSplinePointInfo GetPoint(float u) const { return {Position(u), Tangent(u)}; }
    Vec2 TextureCoord(float u) const { return Lerp(_uv1, _uv2, u); }
    /// `p` read in the frame that travels with the curve: x to the side, y up, z ahead.
    Vec3 TransformPoint(Vec3 p, float u, Vec3 upVector) const { return Position(u) + TransformNormal(p, u, upVector); }
    Vec3 TransformNormal(Vec3 p, float u, Vec3 upVector) const;

    /// `detail` + 1 samples, both ends included.
    void GetPoints(std::vector<Vec3>& resultPoints, int detail) const;
    void GetPoints(std::vector<TovuSplinePointInfo>& resultPoints, int detail) const;
    /// A stretch sampled as densely as `detail` would sample the whole curve, with at least its two ends.
    void GetPoints(std::vector<Vec3>& resultPoints, float startU, float finishU, int detail) const;
    /// Samples pushed to the side by an offset that goes from `offset0` to `offset1`.
    void GetPoints(std::vector<Vec3>& resultPoints, Vec3 upVector, float offset0, float offset1, int detail) const;
    void GetEdges(std::vector<TovuEdge>& resultEdges, int detail) const;

    /// The parameter of the point nearest to `pos`; where the distance has several dips, of one of them.
    float Projection(Vec3 pos, float threshold) const { return Projection(pos, 0, 1, threshold); }
    float Projection(Vec3 pos, float minU, float maxU, float threshold) const;
    float ClosestSearchLoop(Vec3 pos, float beginT, float endT, float threshold) const;
    float ClosestSearch(Vec3 pos, float beginT, float endT, float threshold) const {
        return ClosestSearchLoop(pos, beginT, endT, threshold);
    }

    /// The curve as P0 t^3 + P1 t^2 + P2 t + P3.
    Vec3 P0() const { return -_point1 + 3.f * _point2 - 3.f * _point3 + _point4; }
    Vec3 P1() const { return 3.f * _point1 - 6.f * _point2 + 3.f * _point3; }
    Vec3 P2() const { return 3.f * _point2 - 3.f * _point1; }
    Vec3 P3() const { return _point1; }
    CubicPoly PolyX() const { return Poly(0); }
    CubicPoly PolyY() const { return Poly(1); }
    CubicPoly PolyZ() const { return Poly(2); }

    /// Replaces `result` with the parameters at which a coordinate takes the value; they may lie outside [0, 1].
    void CrossX(float x, std::vector<float>& result, float eps) const { Cross(0, x, result, eps); }
    void CrossY(float y, std::vector<float>& result, float eps) const { Cross(1, y, result, eps); }
    void CrossZ(float z, std::vector<float>& result, float eps) const { Cross(2, z, result, eps); }
    void Cross(int axis, float plane, std::vector<float>& result, float eps) const;
    /// Appends the distinct real solutions of `poly` = `plane`.
    static void AddCross(const CubicPoly& poly, float plane, std::vector<float>& result, float eps);

    bool operator==(const BezierCurve&) const = default;

private:
    CubicPoly Poly(int axis) const { return {P0()[axis], P1()[axis], P2()[axis], P3()[axis]}; }

    Vec2 _uv1, _uv2;
    Vec3 _point1, _point2, _point3, _point4;
    Bounds _bounds;
    int _detail = 0;
    bool _isStraight = true;
};

/// The point of a list of curves that is nearest to some position.
struct BezierCurvesProjection {
    int index = 0;
    BezierCurve curve;
    Vec3 projection;
    /// Local to `curve`.
    float u = 0;
    float distance = 0;

    static BezierCurvesProjection Of(int index, const BezierCurve& curve, Vec3 position, float minU, float maxU,
                                     float threshold);

    Vec3 Tangent() const { return curve.Tangent(u); }
    Vec3 Normal(Vec3 upVector) const { return curve.Normal(u, upVector); }
};

} // namespace Ruridid
