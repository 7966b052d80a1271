/*
 * Measures, intersects and links straight edges. CreateEdgeCrosses splits edges at the fractions
 * CrossUv reports, and CreateEdgeProjections links nearby ends through Projection; both read the
 * list unchanged and alter it only once their loops are done.
 */
#include "kit/splines/TovuEdge.h"

#include "kit/splines/Curve.h"

namespace Ruridid {

// For an edge from (0, 0, 0) to (4, 0, 0) and v = (6, 3, 0) this is 24 / 16 = 1.5, past the end.
float TovuEdge::Projection(Vec3 e1, Vec3 e2, Vec3 v) {
    const float squaredLength = glm::dot(e2 - e1, e2 - e1);
    return squaredLength > 0 ? glm::dot(v - e1, e2 - e1) / squaredLength : 0;
}

float TovuEdge::CrossY(float ey1, float ey2, float y) {
    return TovuRange::Cross(ey1, ey2, y);
}

float TovuEdge::CrossZ(float ez1, float ez2, float z) {
    return TovuRange::Cross(ez1, ez2, z);
}

bool TovuEdge::CrossUv(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec2& intersection) {
    const auto cross = [](Vec3 a, Vec3 b) { return a.x * b.y - a.y * b.x; };
    intersection = {};
    const float area = cross(p2 - p1, p4 - p3);
    // The area vanishes for parallel edges, so overlapping ones on the same line report no
    // crossing.
    if (std::abs(area) < 1e-5f)
        return false;
    const float s = cross(p3 - p1, p4 - p3) / area, t = cross(p3 - p1, p2 - p1) / area;
    if (s < 0 || s > 1 || t < 0 || t > 1)
        return false;
    intersection = {s, t};
    return true;
}

void TovuEdge::CreateEdgeCrosses(std::vector<TovuEdge>& edges) {
    std::vector<TovuEdge> result, pieces;
    std::vector<float> fractions;
    for (const TovuEdge& edge : edges) {
        fractions.clear();
        for (const TovuEdge& other : edges)
            if (Vec2 at; &other != &edge && CrossUv(edge.p1, edge.p2, other.p1, other.p2, at))
                fractions.push_back(at.x);
        if (fractions.empty()) {
            result.push_back(edge);
            continue;
        }
        // Pieces are chained from `p1` onwards, so the cuts must ascend: 0.25 and 0.75 on an edge
        // from x = 0 to 4 give 0 to 1, 1 to 3 and 3 to 4.
        std::ranges::sort(fractions);
        Vec3 from = edge.p1;
        for (const float fraction : fractions) {
            pieces.push_back({from, edge.Lerp(fraction)});
            from = pieces.back().p2;
        }
        pieces.push_back({from, edge.p2});
    }
    result.insert(result.end(), pieces.begin(), pieces.end());
    edges = std::move(result);
}

void TovuEdge::CreateEdgeProjections(std::vector<TovuEdge>& edges, float distance) {
    // Bridges are collected apart because appending to `edges` here could invalidate the
    // references being looped over, and would make bridges breed further bridges.
    std::vector<TovuEdge> bridges;
    for (const TovuEdge& edge : edges) {
        if (edge.p1 == edge.p2)
            continue;
        for (const TovuEdge& other : edges) {
            if (&other == &edge)
                continue;
            for (const Vec3& end : {other.p1, other.p2})
                if (const Vec3 foot = edge.Lerp(Projection(edge.p1, edge.p2, end)); glm::distance(foot, end) < distance)
                    bridges.push_back({foot, end});
        }
    }
    edges.insert(edges.end(), bridges.begin(), bridges.end());
}

} // namespace Ruridid
