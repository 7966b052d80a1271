/*
 * Brings indices into a polyline's range and finds the edge nearest to a position. The search
 * fetches both ends of an edge through the wrapping lookup, so a loop's closing edge needs no case
 * of its own. The indexer itself does not wrap, so an index that may be out of range goes through
 * GetPoint.
 */
#include "kit/splines/TovuPoly.h"

#include "engine/base/Errors.h"
#include "kit/splines/TovuEdge.h"

#include <limits>

namespace Ruridid {

Vec3 TovuPoly::operator[](int index) const {
    return At(_points, index, "polyline points");
}

namespace TovuPolyExtension {

int WrapIndex(const ITovuPoly& poly, int index) {
    const int count = poly.Count();
    if (index < 0)
        return poly.IsLoop() ? count - 1 : 0;
    // The count test keeps the remainder from dividing by zero. With 4 points, index 5 becomes 1
    // on a loop and 3 on an open polyline.
    if (index >= count && count > 0)
        return poly.IsLoop() ? index % count : count - 1;
    return index;
}

Vec3 GetPoint(const ITovuPoly& poly, int index) {
    return poly[WrapIndex(poly, index)];
}

int GetProjectionEdgeIndex(const ITovuPoly& poly, Vec3 v, float& projectionU, Vec3& projection) {
    projectionU = 0;
    projection = {};
    const int count = poly.Count(), edges = poly.IsLoop() ? count : count - 1;
    int nearest = count;
    float best = std::numeric_limits<float>::max();
    for (int k = 0; k < edges; ++k) {
        const TovuEdge edge{GetPoint(poly, k), GetPoint(poly, k + 1)};
        const float fraction = TovuEdge::Projection(edge.p1, edge.p2, v);
        const Vec3 foot = edge.Lerp(fraction);
        if (const float distance = glm::distance(foot, v); distance < best) {
            best = distance;
            projection = foot;
            projectionU = Clamp01(fraction);
            // Tests the fraction before clamping, since afterwards a position past the end would
            // look like one exactly at it.
            nearest = !poly.IsLoop() && k == edges - 1 && fraction > 1 ? count : k;
        }
    }
    return nearest;
}

int GetProjectionEdgeIndex(const ITovuPoly& poly, Vec3 v) {
    float u = 0;
    Vec3 projection;
    return GetProjectionEdgeIndex(poly, v, u, projection);
}

} // namespace TovuPolyExtension
} // namespace Ruridid
