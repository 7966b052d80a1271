#pragma once

#include "engine/base/Ref.h"
#include "kit/splines/BezierCurve.h"

#include <span>

namespace Ruridid {

class TovuSpline;

/// The curves of several splines in one list, for questions about all of them at once.
class BezierCurvesFilter {
public:
    explicit BezierCurvesFilter(std::vector<BezierCurve> curves) : curves(std::move(curves)) {}
    /// Takes the curves in world space; those of a reversed spline keep their order and each runs backwards.
    explicit BezierCurvesFilter(std::span<TovuSpline* const> splines);

    /// Replaces `edges` with every curve flattened at its own detail.
    void GetEdges(std::vector<TovuEdge>& edges) const;
    /// The nearest point, on the first of equally near curves; false when there is no curve.
    bool Projection(Vec3 position, BezierCurvesProjection& projection) const;
    /// Fills `filtered` with the curves closer than `distance` whose box is within half of it.
    void Filter(Vec3 position, float distance);
    Bounds GetBounds() const;
    /// Carries every curve into the space that `localToWorld` leads out of.
    void InversTransorm(const Mat4& localToWorld);

    float projectionThreshold = 0.0001f;
    std::vector<BezierCurvesProjection> filtered;
    std::vector<BezierCurve> curves;
};

/// Whether a position lies inside a closed outline of curves.
namespace TovuPolyHelper {

/// For an outline in the x-z plane.
bool IsPointInside(std::span<const BezierCurve> curves, Vec3 position);
/// For an outline in the x-y plane.
bool IsPointInsideY(std::span<const BezierCurve> curves, Vec3 position);
/// Orders points by x alone: -1, 0 or 1.
int Comparison(Vec3 a, Vec3 b);

} // namespace TovuPolyHelper
} // namespace Ruridid
