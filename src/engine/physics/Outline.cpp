/*
 * Answers every question about an outline by walking the edges of its closed paths. The radius
 * enters as a distance from those edges, while Encloses decides separately whether a point lies
 * within the paths themselves. Triangulate stands apart from this and works on a bare polygon.
 */
#include "engine/physics/Outline.h"

namespace Ruridid {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Positive when b points anticlockwise from a: (1, 0) and (0, 1) give 1. The side tests below rest
// on this sign.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Edge {
    Vec2 from, to;

    Vec2 Closest(Vec2 point) const {
        const Vec2 along = to - from;
        const float square = glm::dot(along, along);
        // An edge whose ends coincide, as in a path of one point, has no direction to project on.
        return square > 0 ? from + along * Clamp01(glm::dot(point - from, along) / square) : from;
    }

    float Distance(Vec2 point) const { return glm::distance(point, Closest(point)); }
    bool Separates(Vec2 a, Vec2 b) const { return Cross(to - from, a - from) * Cross(to - from, b - from) < 0; }

    float Distance(const Edge& other) const {
        // Ends that just touch the other line give a product of 0 and do not count as crossing;
        // the end distances below then find the contact. Edges that do not cross are nearest at an
        // end of one of them.
        if (Separates(other.from, other.to) && other.Separates(from, to))
            return 0;
        return std::min({Distance(other.from), Distance(other.to), other.Distance(from), other.Distance(to)});
    }

    float Cast(Vec2 origin, Vec2 direction) const {
        const float slant = Cross(direction, to - from);
        if (slant == 0)
            return kInfinity;
        // Solves origin + direction * distance = from + (to - from) * share. From (0, 0) along (1,
        // 0), the edge from (2, -1) to (2, 1) has a slant of 2, a distance of 4 / 2 = 2 and a
        // share of 1 / 2.
        const float distance = Cross(from - origin, to - from) / slant, share = Cross(from - origin, direction) / slant;
        return distance >= 0 && share >= 0 && share <= 1 ? distance : kInfinity;
    }
};

template <class Visit>
void ForEachEdge(const Outline& outline, Visit visit) {
    for (const std::vector<Vec2>& path : outline.paths)
        for (size_t i = 0; i < path.size(); ++i)
            visit(Edge{path[i], path[(i + 1) % path.size()]});
}

bool Encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    ForEachEdge(outline, [&](const Edge& edge) {
        const bool rises = edge.to.y > edge.from.y;
        const Vec2 low = rises ? edge.from : edge.to, high = rises ? edge.to : edge.from;
        // Counts the edges to the right of the point; an odd number means inside, so a point in a
        // hole crosses two and is out. The upper end is left out so that a corner shared by two
        // edges counts once, and level edges never count.
        if (low.y <= point.y && point.y < high.y && Cross(high - low, point - low) > 0)
            inside = !inside;
    });
    return inside;
}

bool EnclosesAPathOf(const Outline& outer, const Outline& inner) {
    // One point of each path is enough: a path that is only partly inside crosses an edge, which
    // Overlaps notices by distance.
    return std::ranges::any_of(inner.paths,
                               [&](const auto& path) { return !path.empty() && Encloses(outer, path[0]); });
}

float CastCircle(Vec2 center, float radius, Vec2 origin, Vec2 direction) {
    const float along = glm::dot(center - origin, direction), aside = Cross(direction, center - origin);
    // With the centre at (5, 3), a radius of 5 and a ray from (0, 0) along (1, 0), along is 5 and
    // aside is 3, so the near side is met at 5 - 4 = 1.
    return along > 0 && std::abs(aside) <= radius ? along - std::sqrt(radius * radius - aside * aside) : kInfinity;
}

} // namespace

Rect Outline::Box() const {
    // Starts inside out, so that the first point replaces both corners.
    Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
    ForEachEdge(*this, [&](const Edge& edge) {
        box = {glm::min(box.min, edge.from - radius), glm::max(box.max, edge.from + radius)};
    });
    return box;
}

bool Outline::Contains(Vec2 point) const {
    bool near = false;
    // The edge test includes the border even at radius 0, and also the rim that the radius adds
    // inside a hole.
    ForEachEdge(*this, [&](const Edge& edge) { near = near || edge.Distance(point) <= radius; });
    return near || Encloses(*this, point);
}

bool Outline::Overlaps(const Outline& other) const {
    if (!Box().Overlaps(other.Box()))
        return false;
    bool near = EnclosesAPathOf(*this, other) || EnclosesAPathOf(other, *this);
    ForEachEdge(*this, [&](const Edge& mine) {
        if (!near)
            ForEachEdge(other, [&](const Edge& its) { near = near || mine.Distance(its) <= radius + other.radius; });
    });
    return near;
}

Vec2 Outline::ClosestPoint(Vec2 point) const {
    if (paths.empty() || Contains(point))
        return point;
    Vec2 closest = point;
    float least = kInfinity;
    ForEachEdge(*this, [&](const Edge& edge) {
        if (const float distance = edge.Distance(point); distance < least) {
            least = distance;
            closest = edge.Closest(point);
        }
    });
    // The point is outside here, so the nearest spot on the grown shape lies one radius from the
    // edge towards it.
    return closest + Normalized(point - closest) * radius;
}

std::optional<float> Outline::Cast(Vec2 origin, Vec2 direction) const {
    if (Contains(origin))
        return 0.f;
    float least = kInfinity;
    ForEachEdge(*this, [&](const Edge& edge) {
        // The border of the grown shape consists of each edge shifted by the radius to either
        // side, and of circles round the corners. The ray may come from either side, as it does
        // within a hole, so both shifts are tried.
        const Vec2 aside = Normalized(Vec2(edge.from.y - edge.to.y, edge.to.x - edge.from.x)) * radius;
        least = std::min({least, Edge{edge.from + aside, edge.to + aside}.Cast(origin, direction),
                          Edge{edge.from - aside, edge.to - aside}.Cast(origin, direction),
                          CastCircle(edge.from, radius, origin, direction)});
    });
    return least < kInfinity ? std::optional(least) : std::nullopt;
}

std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon) {
    // This sum is twice the signed area. It is negative for clockwise points, which are reversed
    // because the tests below expect anticlockwise ones.
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0)
        std::ranges::reverse(polygon);

    std::vector<std::array<Vec2, 3>> triangles;
    // Cuts off one corner at a time. The square (0, 0), (1, 0), (1, 1), (0, 1) loses its first
    // corner as one triangle, and the remaining three points make the second. The loop also ends
    // when no corner can be cut.
    for (size_t tip = 0; polygon.size() >= 3 && tip < polygon.size();) {
        const size_t count = polygon.size();
        const Vec2 a = polygon[(tip + count - 1) % count], b = polygon[tip], c = polygon[(tip + 1) % count];
        const auto isInside = [&](Vec2 p) {
            // Corners are told apart by value, so a repeated point does not block its own
            // triangle.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float turn = Cross(b - a, c - b);
        // A corner that bends inwards, or whose triangle holds another point, cannot be cut yet.
        // One on a straight line is dropped below without a triangle.
        if (turn < 0 || (turn > 0 && std::ranges::any_of(polygon, isInside))) {
            ++tip;
            continue;
        }
        if (turn > 0)
            triangles.push_back({a, b, c});
        polygon.erase(polygon.begin() + ptrdiff_t(tip));
        // Removing a corner changes its neighbours, so corners passed over earlier may now be cut.
        tip = 0;
    }
    return triangles;
}

} // namespace Ruridid
