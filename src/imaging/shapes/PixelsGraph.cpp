/*
 * Splits a drawing into regions by flood fill and can turn a region back into a picture.
 * BuildAreas marks the pixels that are neither contour nor too transparent, and CutArea uses up
 * those marks region by region, so no pixel starts a second region. The colour is chosen next,
 * then Grow adds rings, and the bounds come last so that they take in the grown pixels.
 * CreateTrimmedImage relies on those bounds.
 */
#include "imaging/shapes/PixelsGraph.h"

#include "core/util/Extensions.h"
#include "engine/base/Log.h"

#include <unordered_map>

namespace Ruridid {
namespace {

/// Of equally frequent colours, the one met last.
Color MajorColor(const std::vector<PixelNode>& nodes) {
    struct Tally {
        // Comparison goes by `count`, then by `first`, so the order of the fields settles ties: in
        // red, blue, blue, red both count 2, and blue wins by its later start.
        size_t count = 0, first = 0;
        auto operator<=>(const Tally&) const = default;
    };
    std::unordered_map<uint32_t, Tally> tallies;
    Tally best;
    for (size_t i = 0; i < nodes.size(); ++i) {
        Tally& tally = tallies.try_emplace(ColorExtension::ToUInt32(nodes[i].color), Tally{0, i}).first->second;
        ++tally.count;
        best = std::max(best, tally);
    }
    return nodes[best.first].color;
}

} // namespace

float PixelsArea::GetAlpha(const Color& value) const {
    return 1 - glm::length(Vec3(value.r - color.r, value.g - color.g, value.b - color.b));
}

RGBAImage PixelsArea::CreateTrimmedImage() const {
    RGBAImage image(originBounds.Width(), originBounds.Height());
    for (const PixelNode& node : nodes) {
        const int x = node.x - originBounds.minX, y = node.y - originBounds.minY;
        if (image.Contains(x, y))
            image(x, y) = node.color;
        else
            Log::Error("The pixel at {0}, {1} lies outside its area's bounds", node.x, node.y);
    }
    return image;
}

// The comparison is strict, so a tolerance of 0 matches nothing, not even two equal colours.
bool PixelsGraph::CompareColors(const Color& a, const Color& b) const {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) * 255 < _collapsePaletteEps;
}

std::vector<PixelsArea> PixelsGraph::BuildAreas(int expand, int extraSize, const Color& contourColor) const {
    auto candidates = PixelGrid<uint8_t>::From(_pixels.Width(), _pixels.Height(), [&](int x, int y) {
        return _pixels(x, y).a >= _alphaCutoff && !CompareColors(_pixels(x, y), contourColor);
    });
    PixelGrid<uint8_t> members(_pixels.Width(), _pixels.Height());
    std::vector<PixelsArea> areas;
    for (int y = 0; y < _pixels.Height(); ++y) {
        for (int x = 0; x < _pixels.Width(); ++x) {
            if (!candidates(x, y))
                continue;
            PixelsArea& area = areas.emplace_back(PixelsArea{.nodes = CutArea(x, y, candidates)});
            // Must come before Grow, or the contour pixels it adds would count towards the colour.
            area.color = MajorColor(area.nodes);
            Grow(area.nodes, expand, members);
            area.CalcBounds(extraSize);
        }
    }
    return areas;
}

// `nodes` is both the result and the queue. Clearing a mark as its pixel is taken keeps the pixel
// from being queued twice. Colours are not compared here, so touching pixels of different colours
// share a region.
std::vector<PixelNode> PixelsGraph::CutArea(int x, int y, PixelGrid<uint8_t>& candidates) const {
    std::vector<PixelNode> nodes;
    const auto take = [&](int column, int row) {
        if (std::exchange(candidates(column, row), 0))
            nodes.push_back({column, row, _pixels(column, row)});
    };
    take(x, y);
    for (size_t next = 0; next < nodes.size(); ++next)
        _pixels.ForNeighbors(nodes[next].x, nodes[next].y, take);
    return nodes;
}

// `members` is scratch space, all zero before and after.
void PixelsGraph::Grow(std::vector<PixelNode>& nodes, int rings, PixelGrid<uint8_t>& members) const {
    for (const PixelNode& node : nodes)
        members(node.x, node.y) = 1;
    size_t next = 0;
    for (int ring = 0; ring < rings; ++ring) {
        // `end` is fixed before the ring starts, so pixels added now wait for the next ring, while
        // `next` carries on and no pixel is expanded twice. Contour and transparent pixels are
        // taken too.
        for (const size_t end = nodes.size(); next < end; ++next) {
            _pixels.ForNeighbors(nodes[next].x, nodes[next].y, [&](int x, int y) {
                if (!std::exchange(members(x, y), 1))
                    nodes.push_back({x, y, _pixels(x, y)});
            });
        }
    }
    for (const PixelNode& node : nodes)
        members(node.x, node.y) = 0;
}

} // namespace Ruridid
