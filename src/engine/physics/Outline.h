#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Ruridid {

/// A flat shape: closed paths grown by a radius. One point makes a circle, two make a capsule and more make a polygon,
/// which may be concave; a path inside another is a hole. An outline without paths touches nothing.
struct Outline {
    std::vector<std::vector<Vec2>> paths;
    float radius = 0;

    Rect Box() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Outline& other) const;
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    /// How far a ray with a unit or zero direction goes before it meets the shape; 0 from inside.
    std::optional<float> Cast(Vec2 origin, Vec2 direction) const;
};

/// Cuts a simple polygon of either winding into triangles.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon);

} // namespace Ruridid
