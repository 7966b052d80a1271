#pragma once

#include "engine/render/Mesh.h"
#include "kit/splines/TovuSplineGeometry.h"

namespace Ruridid {

class Picture;

struct SpriteMeshVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// The lists in which a ribbon is put together. They keep their memory from frame to frame.
class SplineMeshCache {
public:
    void AddVertex(const SpriteMeshVertex& vertex);
    /// Appends the triangles of a grid whose vertices are numbered row by row.
    void BuildGridIndices(int columnsCount, int rowsCount);
    void Clear() { _data.Clear(); }
    void Apply(Mesh& mesh) const { mesh = _data; }

private:
    Mesh _data;
};

/// The part of its texture that a picture takes up.
Rect GetUVRect(const Picture& sprite);

/// Stretches a nine-slice picture along a stretch of a spline: its left and right borders become caps that stand out
/// past the ends, and its top and bottom borders the edges.
class SplineSlicedMeshBuilder {
public:
    void Build(const TovuSplineGeometry& geometry, SplineMeshCache& cache, const Picture& sprite, float start,
               float finish, Color color, float width, float spriteScale);

private:
    /// From the left edge to the right one.
    std::array<std::vector<Vec3>, 5> _lines;
};

/// Repeats a picture along a stretch of a spline; if adaptive, a whole number of times.
class SplineTiledMeshBuilder {
public:
    void Build(const TovuSplineGeometry& geometry, SplineMeshCache& cache, const Picture& sprite, float start,
               float finish, Color color, float spriteScale, bool adaptive);

private:
    std::array<std::vector<Vec3>, 3> _lines;
    std::vector<float> _verticesLength;
};

} // namespace Ruridid
