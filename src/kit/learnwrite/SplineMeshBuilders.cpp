/*
 * Builds ribbon meshes along a stretch of a spline, either by stretching a nine-slice picture or
 * by repeating one. Each builder samples several lines parallel to the spline, one per mesh
 * column, then adds vertices row by row across them and joins them with BuildGridIndices. The rows
 * must be complete and in order before that call, because the indices are worked out from position
 * alone. The sampled lines are members, so each Build overwrites those of the one before.
 */
#include "kit/learnwrite/SplineMeshBuilders.h"

#include "engine/render/Picture.h"

namespace Ruridid {
namespace {

/// Samples the line that runs `offset` to the left of the spline.
void SampleLine(const TovuSplineGeometry& geometry, std::vector<Vec3>& line, RangeFloat range, float offset) {
    if (offset == 0)
        geometry.GetDrawVertices(line, range, geometry.detail);
    else
        geometry.GetDrawOffsetVertices(line, {0, 0, -1}, range, offset, geometry.detail);
}

} // namespace

void SplineMeshCache::AddVertex(const SpriteMeshVertex& vertex) {
    _data.vertices.push_back(vertex.position);
    _data.uvs.push_back(vertex.uv);
    _data.colors.push_back(vertex.color);
}

void SplineMeshCache::BuildGridIndices(int columnsCount, int rowsCount) {
    for (int row = 0; row + 1 < rowsCount; ++row) {
        for (int column = 0; column + 1 < columnsCount; ++column) {
            // With 5 columns the first cell has a = 0 and next = 5, giving triangles 0, 6, 1 and
            // 0, 5, 6. Numbering starts at 0, so the cache must hold this one grid and nothing
            // before it.
            const int a = row * columnsCount + column, next = a + columnsCount;
            _data.triangles.insert(_data.triangles.end(), {a, next + 1, a + 1, a, next, next + 1});
        }
    }
}

Rect GetUVRect(const Picture& sprite) {
    return sprite.Uv();
}

void SplineSlicedMeshBuilder::Build(const TovuSplineGeometry& geometry, SplineMeshCache& cache, const Picture& sprite,
                                    float start, float finish, Color color, float width, float spriteScale) {
    cache.Clear();
    // Fewer than two points make no ribbon; the cache has already been cleared, so the old one
    // does not linger.
    if (geometry.Count() < 2)
        return;
    const Vec2 size = sprite.Size() * spriteScale;
    const Vec4 border = sprite.Border() * spriteScale / sprite.PixelsPerUnit();
    const float half = width / 2, leftCap = border[0], rightCap = border[2];
    // Bands stop at half the width, or the inner lines would cross the middle: at width 2, a
    // border of 1.5 becomes 1.
    const float bottomBand = std::min(border[1], half), topBand = std::min(border[3], half);
    const Rect uv = GetUVRect(sprite);
    const auto uAt = [&](float x) { return Lerp(uv.min.x, uv.max.x, InverseLerp(0, size.x, x)); };
    const auto vAt = [&](float y) { return Lerp(uv.min.y, uv.max.y, InverseLerp(0, size.y, y)); };

    const std::array offsets{half, half - topBand, 0.f, bottomBand - half, -half};
    const std::array vs{uv.max.y, vAt(size.y - topBand), uv.Center().y, vAt(bottomBand), uv.min.y};
    // The same range and detail for every line lets one row index stand for the same place on all
    // five.
    for (size_t column = 0; column < _lines.size(); ++column)
        SampleLine(geometry, _lines[column], {start, finish}, offsets[column]);

    const auto addRow = [&](size_t row, Vec3 shift, float u) {
        for (size_t column = 0; column < _lines.size(); ++column)
            cache.AddVertex({_lines[column][row] + shift, {u, vs[column]}, color});
    };
    const size_t last = _lines[0].size() - 1;
    addRow(0, Normalized(geometry.GetPointInfo(start).tangent) * -leftCap, uv.min.x);
    // The picture between the caps is spread evenly over the samples, not by distance. With a size
    // of 4 and caps of 1, it runs from a quarter to three quarters of the picture's u range.
    for (size_t row = 0; row <= last; ++row)
        addRow(row, {}, uAt(Lerp(leftCap, size.x - rightCap, float(row) / float(last))));
    addRow(last, Normalized(geometry.GetPointInfo(finish).tangent) * rightCap, uv.max.x);
    // There are last + 1 sampled rows and one more for each cap: 11 samples make 13 rows.
    cache.BuildGridIndices(int(_lines.size()), int(last) + 3);
}

void SplineTiledMeshBuilder::Build(const TovuSplineGeometry& geometry, SplineMeshCache& cache, const Picture& sprite,
                                   float start, float finish, Color color, float spriteScale, bool adaptive) {
    cache.Clear();
    if (geometry.Count() < 2)
        return;
    const Vec2 size = sprite.Size() * spriteScale;
    for (size_t column = 0; column < _lines.size(); ++column)
        SampleLine(geometry, _lines[column], {start, finish}, size.y / 2 * (1 - float(column)));

    const std::vector<Vec3>& middle = _lines[1];
    _verticesLength.assign(1, 0);
    for (size_t row = 1; row < middle.size(); ++row)
        _verticesLength.push_back(_verticesLength.back() + glm::distance(Vec2(middle[row]), Vec2(middle[row - 1])));
    const float total = _verticesLength.back();
    // An adaptive ribbon fits whole copies by changing their length: a total of 10 with tiles of 3
    // gives 3 copies of about 3.33. Otherwise tiles stay 3 long and the last is cut. At least one
    // copy is kept, so a short ribbon squeezes the picture in.
    const float copies = size.x > 0 ? std::max(1.f, std::nearbyint(total / size.x)) : 1;
    const float tileLength = adaptive ? total / copies : size.x;

    for (size_t row = 0; row < middle.size(); ++row) {
        // A ribbon without length has no tile length when adaptive, and u stays 0 instead of
        // dividing by zero.
        const float u = tileLength > 0 ? _verticesLength[row] / tileLength : 0;
        for (size_t column = 0; column < _lines.size(); ++column)
            cache.AddVertex({_lines[column][row], {u, float(column) / 2}, color});
    }
    cache.BuildGridIndices(int(_lines.size()), int(middle.size()));
}

} // namespace Ruridid
