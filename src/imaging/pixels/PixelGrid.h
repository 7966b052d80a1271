#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Math.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

// Everything in this folder also goes into tools/picture-import, which links nothing else: include only those headers
// of the engine that need no library. Whatever does need one is defined in imaging/Textures.cpp.

namespace Ruridid {

/// A pixel's four neighbours, in the order that every flood visits them: left, right, below, above.
inline constexpr std::array<std::array<int, 2>, 4> kNeighborSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// One value for each pixel of a picture, row after row. Row 0 is the bottom one.
template <class T>
class PixelGrid {
public:
    PixelGrid() = default;
    /// Throws for a negative size.
    PixelGrid(int width, int height, const T& value = {}) : _width(width), _height(height) {
        if (width < 0 || height < 0)
            throw ArgumentOutOfRangeError("A picture cannot have a negative size");
        _cells.assign(size_t(width) * size_t(height), value);
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

    /// Unchecked, for inner loops.
    T& operator()(int x, int y) { return _cells[size_t(y) * size_t(_width) + size_t(x)]; }
    const T& operator()(int x, int y) const { return _cells[size_t(y) * size_t(_width) + size_t(x)]; }
    /// Throws for a place outside the grid.
    T& At(int x, int y) { return const_cast<T&>(std::as_const(*this).At(x, y)); }
    const T& At(int x, int y) const {
        if (!Contains(x, y))
            throw ArgumentOutOfRangeError("There is no pixel at " + std::to_string(x) + ", " + std::to_string(y));
        return (*this)(x, y);
    }

    std::span<T> Cells() { return _cells; }
    std::span<const T> Cells() const { return _cells; }
    std::span<const T> Row(int y) const { return Cells().subspan(size_t(y) * size_t(_width), size_t(_width)); }

    /// Calls `visit(x, y)` for each neighbour that lies inside the grid.
    template <class Visit>
    void ForNeighbors(int x, int y, Visit visit) const {
        for (const auto& [dx, dy] : kNeighborSteps)
            if (Contains(x + dx, y + dy))
                visit(x + dx, y + dy);
    }

    /// A grid whose cells are `make(x, y)`.
    template <class Make>
    static PixelGrid From(int width, int height, Make make) {
        PixelGrid grid(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                grid(x, y) = make(x, y);
        return grid;
    }

    bool operator==(const PixelGrid&) const = default;

private:
    int _width = 0, _height = 0;
    std::vector<T> _cells;
};

/// The box around some pixels, its edges included.
struct PixelsAreaBounds {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;

    /// Around anything with an x and a y, widened on every side. All zero for no pixels.
    template <class Node>
    static PixelsAreaBounds Around(const std::vector<Node>& nodes, int extraSize = 0) {
        if (nodes.empty())
            return {};
        PixelsAreaBounds box{nodes[0].x, nodes[0].y, nodes[0].x, nodes[0].y};
        for (const Node& node : nodes)
            box = {std::min(box.minX, node.x), std::min(box.minY, node.y), std::max(box.maxX, node.x),
                   std::max(box.maxY, node.y)};
        return {box.minX - extraSize, box.minY - extraSize, box.maxX + extraSize, box.maxY + extraSize};
    }

    int Width() const { return maxX - minX + 1; }
    int Height() const { return maxY - minY + 1; }
    Vec2 Center() const { return Vec2(minX + maxX, minY + maxY) * 0.5f; }
    Vec2 Size() const { return {Width(), Height()}; }
    bool operator==(const PixelsAreaBounds&) const = default;
};

} // namespace Ruridid
