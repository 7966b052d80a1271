#pragma once

#include "engine/base/Math.h"

#include <boost/describe.hpp>
#include <vector>

namespace Ruridid {

/// A straight edge, with the operations that prepare a list of edges to become a graph of paths.
struct TovuEdge {
    Vec3 p1, p2;

    float Length() const { return glm::distance(p1, p2); }
    Vec3 Lerp(float u) const { return Ruridid::Lerp(p1, p2, u); }

    /// How far along the line from `e1` to `e2` the foot of `v` lies, not clamped; 0 for an edge without length.
    static float Projection(Vec3 e1, Vec3 e2, Vec3 v);
    static float CrossY(float ey1, float ey2, float y);
    static float CrossZ(float ez1, float ez2, float z);
    /// Whether p1-p2 meets p3-p4 in the x-y plane, ends included, and at what fraction of each.
    static bool CrossUv(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec2& intersection);

    /// Replaces every edge that others cross by its pieces, which go to the end of the list.
    static void CreateEdgeCrosses(std::vector<TovuEdge>& edges);
    /// Appends a bridge from each edge to every end of another edge that is closer to it than `distance`.
    static void CreateEdgeProjections(std::vector<TovuEdge>& edges, float distance);

    bool operator==(const TovuEdge&) const = default;
};
BOOST_DESCRIBE_STRUCT(TovuEdge, (), (p1, p2))

} // namespace Ruridid
