#pragma once

#include "engine/base/Math.h"

#include <boost/describe.hpp>

#include <vector>

namespace Ruridid {

/// Triangles in an object's local space, drawn from both sides. A vertex without a texture coordinate has (0, 0), and
/// one without a colour is white.
struct Mesh {
    std::vector<Vec3> vertices;
    /// Carried for the code that builds meshes; drawing is unlit.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    /// Three vertex indices for each triangle.
    std::vector<int> triangles;

    void Clear() {
        vertices.clear();
        normals.clear();
        uvs.clear();
        colors.clear();
        triangles.clear();
    }

    Bounds GetBounds() const {
        Bounds bounds = vertices.empty() ? Bounds() : Bounds{vertices.front(), vertices.front()};
        for (const Vec3& vertex : vertices)
            bounds.Include(vertex);
        return bounds;
    }
};
BOOST_DESCRIBE_STRUCT(Mesh, (), (vertices, uvs, colors, triangles))

} // namespace Ruridid
