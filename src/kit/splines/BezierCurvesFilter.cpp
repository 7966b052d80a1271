/*
 * Gathers the curves of several splines into one list, measures them together, and tests points
 * against closed outlines. The class methods share `curves`, and the index handed to each
 * projection is a position in that list. The outline tests stand apart from the class: they follow
 * a row through the point parallel to x, collect where the outline passes through it, and sort
 * those passages by x.
 */
#include "kit/splines/BezierCurvesFilter.h"

#include "kit/splines/TovuSpline.h"

namespace Ruridid {

BezierCurvesFilter::BezierCurvesFilter(std::span<TovuSpline* const> splines) {
    TovuSplineGeometry geometry;
    for (const TovuSpline* spline : splines) {
        spline->CopyToWorld(geometry);
        for (int i = 0; i < geometry.CurveCount(); ++i) {
            const BezierCurve curve = geometry.GetBezierCurveInfo(i);
            curves.push_back(spline->reverse ? curve.Reverse() : curve);
        }
    }
}

void BezierCurvesFilter::GetEdges(std::vector<TovuEdge>& edges) const {
    edges.clear();
    for (const BezierCurve& curve : curves)
        curve.GetEdges(edges, curve.OriginDetail());
}

bool BezierCurvesFilter::Projection(Vec3 position, BezierCurvesProjection& projection) const {
    projection = {};
    for (size_t i = 0; i < curves.size(); ++i) {
        const auto candidate = BezierCurvesProjection::Of(int(i), curves[i], position, 0, 1, projectionThreshold);
        // The first candidate is taken whatever distance the reset `projection` holds; after that
        // the strict comparison lets the earlier curve win a tie.
        if (i == 0 || candidate.distance < projection.distance)
            projection = candidate;
    }
    return !curves.empty();
}

void BezierCurvesFilter::Filter(Vec3 position, float distance) {
    filtered.clear();
    for (size_t i = 0; i < curves.size(); ++i) {
        const Bounds& box = curves[i].GetBounds();
        if (glm::any(glm::lessThan(position, box.min - distance / 2)) ||
            glm::any(glm::greaterThan(position, box.max + distance / 2)))
            continue;
        const auto nearest = BezierCurvesProjection::Of(int(i), curves[i], position, 0, 1, projectionThreshold);
        if (nearest.distance < distance)
            filtered.push_back(nearest);
    }
}

Bounds BezierCurvesFilter::GetBounds() const {
    // Starting from a real box keeps the extent of a default Bounds out of the result, which is
    // returned only for an empty list.
    Bounds all = curves.empty() ? Bounds{} : curves.front().GetBounds();
    for (const BezierCurve& curve : curves) {
        all.Include(curve.GetBounds().min);
        all.Include(curve.GetBounds().max);
    }
    return all;
}

// Leaves `filtered` alone, so its entries still describe the earlier space until Filter runs
// again.
void BezierCurvesFilter::InversTransorm(const Mat4& localToWorld) {
    for (BezierCurve& curve : curves)
        curve = curve.InverseTransform(localToWorld);
}

namespace TovuPolyHelper {
namespace {

/// Appends the points where the curve passes from one side of the plane to the other. The plane itself counts as the
/// lower side, so a joint that lies on it is found once, and a touch either twice or not at all.
void AddPassages(const BezierCurve& curve, int axis, float plane, std::vector<Vec3>& passages) {
    std::vector<float> cuts;
    curve.Cross(axis, plane, cuts, 1e-5f);
    // The ends are judged below by their own points, so only cuts strictly inside the curve
    // remain; the added 1 closes the last stretch.
    std::erase_if(cuts, [](float t) { return t <= 0 || t >= 1; });
    cuts.push_back(1);
    std::ranges::sort(cuts);

    bool isAbove = curve.PointBase1()[axis] > plane;
    float from = 0;
    for (const float to : cuts) {
        // Between two cuts the curve stays on one side, so the middle tells which. With one cut at
        // 0.5 the samples are at 0.25 and 0.75, and a curve that merely touches there gives equal
        // sides and no passage.
        const bool stretchIsAbove = curve.Position((from + to) / 2)[axis] > plane;
        if (std::exchange(isAbove, stretchIsAbove) != stretchIsAbove)
            passages.push_back(curve.Position(from));
        from = to;
    }
    if (isAbove != (curve.PointBase2()[axis] > plane))
        passages.push_back(curve.PointBase2());
}

// `axis` is the coordinate held fixed along the row. Passages at x = 1, 4, 6 and 9 make gaps 0, 1
// and 2: x = 7 falls in gap 2, which is even and inside, while x = 5 falls in gap 1, a hollow.
// This needs a closed outline, as a missing curve would shift the parity.
bool IsInside(std::span<const BezierCurve> curves, Vec3 position, int axis) {
    std::vector<Vec3> passages;
    for (const BezierCurve& curve : curves)
        if (TovuRange::Include(curve.GetBounds().min[axis], curve.GetBounds().max[axis], position[axis]))
            AddPassages(curve, axis, position[axis], passages);
    std::ranges::sort(passages, [](Vec3 a, Vec3 b) { return Comparison(a, b) < 0; });
    for (size_t k = 0; k + 1 < passages.size(); ++k)
        if (TovuRange::Include(passages[k].x, passages[k + 1].x, position.x))
            return k % 2 == 0;
    return false;
}

} // namespace

bool IsPointInside(std::span<const BezierCurve> curves, Vec3 position) {
    return IsInside(curves, position, 2);
}

bool IsPointInsideY(std::span<const BezierCurve> curves, Vec3 position) {
    return IsInside(curves, position, 1);
}

int Comparison(Vec3 a, Vec3 b) {
    // Comparing instead of subtracting keeps small differences, such as 0.2 against 0.5, from
    // being truncated to 0.
    return int(a.x > b.x) - int(a.x < b.x);
}

} // namespace TovuPolyHelper
} // namespace Ruridid
