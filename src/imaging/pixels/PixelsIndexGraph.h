#pragma once

#include "imaging/pixels/RGBAPaletteImage.h"

namespace Ruridid {

/// A pixel and its palette index.
struct PixelIndexNode {
    int x = 0, y = 0;
    uint8_t color = 0;

    bool operator==(const PixelIndexNode&) const = default;
};

/// Pixels of one palette index that hang together by their edges, in the order of the flood that found them.
struct PixelsIndexArea {
    uint8_t color = 0;
    std::vector<PixelIndexNode> nodes;
    PixelsAreaBounds originBounds;

    void CalcBounds() { originBounds = PixelsAreaBounds::Around(nodes); }
};

/// Cuts a palette image into its connected areas.
class PixelsIndexGraph {
public:
    /// Non-zero for each pixel in the set.
    using NodeSet = PixelGrid<uint8_t>;

    explicit PixelsIndexGraph(const RGBAPaletteImage& source) : _pixels(source) {}

    /// In the order of their first pixels, row by row from the bottom.
    std::vector<PixelsIndexArea> BuildAreas() const;
    /// Moves the pixel, and those of its index that can be reached from it within the set, from the set to the area.
    void CutArea(PixelIndexNode pixel, std::vector<PixelIndexNode>& area, NodeSet& removeFrom) const;
    /// Appends one ring of neighbours, of any index.
    void ExpandArea(std::vector<PixelIndexNode>& area) const;
    void GetPixelNeighbors(PixelIndexNode node, std::vector<PixelIndexNode>& result) const;
    /// Does nothing for a place outside the picture.
    void AddNode(int x, int y, std::vector<PixelIndexNode>& result) const;

private:
    PixelGrid<uint8_t> _pixels;
};

} // namespace Ruridid
