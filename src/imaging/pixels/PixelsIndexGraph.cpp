/*
 * Splits a palette image into areas by flood fill, and looks up or appends neighbouring pixels.
 * BuildAreas scans for a pixel that no area has taken and lets CutArea move its whole area out of
 * the shared set, so each pixel ends up in exactly one area.
 */
#include "imaging/pixels/PixelsIndexGraph.h"

namespace Ruridid {

std::vector<PixelsIndexArea> PixelsIndexGraph::BuildAreas() const {
    std::vector<PixelsIndexArea> areas;
    NodeSet remaining(_pixels.Width(), _pixels.Height(), 1);
    std::vector<PixelIndexNode> flood;
    for (int y = 0; y < _pixels.Height(); ++y) {
        for (int x = 0; x < _pixels.Width(); ++x) {
            if (!remaining(x, y))
                continue;
            flood.clear();
            CutArea({x, y, _pixels(x, y)}, flood, remaining);
            // The nodes are copied, so the buffer can serve the next flood.
            areas.emplace_back(PixelsIndexArea{_pixels(x, y), flood}).CalcBounds();
        }
    }
    return areas;
}

void PixelsIndexGraph::CutArea(PixelIndexNode pixel, std::vector<PixelIndexNode>& area, NodeSet& removeFrom) const {
    if (removeFrom.Width() != _pixels.Width() || removeFrom.Height() != _pixels.Height())
        throw ArgumentError("The set of pixels is not the picture's size");
    // At throws for a start outside the picture, before the area has changed.
    removeFrom.At(pixel.x, pixel.y) = 0;
    area.push_back(pixel);
    const int width = _pixels.Width(), height = _pixels.Height();
    const uint8_t* const colors = _pixels.Cells().data();
    uint8_t* const remaining = removeFrom.Cells().data();
    const auto take = [&](bool isInside, int x, int y) {
        // The inside test must come before the lookups: in a picture 5 wide, the place left of (0,
        // 1) has index 4, which is the far end of row 0.
        const ptrdiff_t index = ptrdiff_t(y) * width + x;
        if (isInside && remaining[index] && colors[index] == pixel.color) {
            remaining[index] = 0;
            area.emplace_back() = {x, y, pixel.color};
        }
    };
    // The area is its own queue. The flood starts at the pixel just added, so nodes that were
    // there before are not spread from.
    for (size_t next = area.size() - 1; next < area.size(); ++next) {
        // Copied, because take may make the vector grow and move its nodes.
        const int x = area[next].x, y = area[next].y;
        take(x > 0, x - 1, y);
        take(x + 1 < width, x + 1, y);
        take(y > 0, x, y - 1);
        take(y + 1 < height, x, y + 1);
    }
}

void PixelsIndexGraph::ExpandArea(std::vector<PixelIndexNode>& area) const {
    NodeSet members(_pixels.Width(), _pixels.Height());
    for (const PixelIndexNode& node : area)
        members.At(node.x, node.y) = 1;
    // The count is fixed beforehand, or the new ring would be expanded as well.
    for (size_t i = 0, count = area.size(); i < count; ++i) {
        _pixels.ForNeighbors(area[i].x, area[i].y, [&](int x, int y) {
            // Marks the place while testing it, so a neighbour shared by two nodes is added once.
            if (!std::exchange(members(x, y), 1))
                AddNode(x, y, area);
        });
    }
}

void PixelsIndexGraph::GetPixelNeighbors(PixelIndexNode node, std::vector<PixelIndexNode>& result) const {
    // The old content goes, unlike in AddNode and ExpandArea, which append. A corner pixel gets
    // two neighbours.
    result.clear();
    for (const auto& [dx, dy] : kNeighborSteps)
        AddNode(node.x + dx, node.y + dy, result);
}

void PixelsIndexGraph::AddNode(int x, int y, std::vector<PixelIndexNode>& result) const {
    if (_pixels.Contains(x, y))
        result.push_back({x, y, _pixels(x, y)});
}

} // namespace Ruridid
