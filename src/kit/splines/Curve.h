#pragma once

#include "engine/base/Math.h"

namespace Ruridid {

/// Whether two points are closer than 1e-5, the distance below which geometry treats them as one.
inline bool Coincide(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

/// Bezier formulas on loose points, for floats and vectors. All but Spline hold `u` between 0 and 1.
namespace Splines::Curve {

template <class T>
T Conic(const T& p0, const T& p1, const T& p2, float u) {
    return Lerp(Lerp(p0, p1, u), Lerp(p1, p2, u), u);
}

/// Half of the derivative.
inline Vec3 ConicTangent(Vec3 p0, Vec3 p1, Vec3 p2, float u) {
    return Lerp(p1, p2, u) - Lerp(p0, p1, u);
}

template <class T>
T Cubic(const T& p0, const T& p1, const T& p2, const T& p3, float u) {
    const T middle = Lerp(p1, p2, u);
    return Conic(Lerp(p0, p1, u), middle, Lerp(p2, p3, u), u);
}

/// A third of the derivative.
inline Vec3 CubicTangent(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    return Conic(p1, p2, p3, u) - Conic(p0, p1, p2, u);
}

/// The cardinal spline from `p2` to `p3` with the tangent scale `w`; 0.5 gives Catmull-Rom.
template <class T>
T Spline(const T& p1, const T& p2, const T& p3, const T& p4, float u, float w) {
    const float u2 = u * u, u3 = u2 * u;
    return p1 * (-w * u3 + 2 * w * u2 - w * u) + p2 * ((2 - w) * u3 + (w - 3) * u2 + 1) +
           p3 * ((w - 2) * u3 + (3 - 2 * w) * u2 + w * u) + p4 * (w * u3 - w * u2);
}

} // namespace Splines::Curve

namespace TovuCurve {
using Splines::Curve::Conic;
using Splines::Curve::Cubic;
} // namespace TovuCurve

/// A stretch of one axis.
struct TovuRange {
    float p1 = 0, p2 = 0;

    static bool Include(float pMin, float pMax, float p) { return pMin <= p && p <= pMax; }
    /// Where `p` lies on the way from `p1` to `p2`, not clamped; 0 when the two are equal.
    static float Cross(float p1, float p2, float p) { return p1 == p2 ? 0 : (p - p1) / (p2 - p1); }
};

} // namespace Ruridid
