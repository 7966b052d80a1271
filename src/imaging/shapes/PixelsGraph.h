#pragma once

#include "imaging/pixels/RGBAImage.h"

namespace Ruridid {

/// A pixel and its colour.
struct PixelNode {
    int x = 0, y = 0;
    Color color;
};

/// One colourable region of a drawing. Once grown, regions may share pixels.
struct PixelsArea {
    Color color;
    std::vector<PixelNode> nodes;
    PixelsAreaBounds originBounds;

    /// The bounds may reach outside the picture.
    void CalcBounds(int extraSize) { originBounds = PixelsAreaBounds::Around(nodes, extraSize); }
    /// One less the distance from the area's colour, alpha aside; negative for far colours.
    float GetAlpha(const Color& value) const;
    /// Its pixels alone, within its bounds. A pixel outside them is logged and left out.
    RGBAImage CreateTrimmedImage() const;
};

/// Cuts a drawing into the regions that its contour lines and its transparency keep apart.
class PixelsGraph {
public:
    /// The tolerance for colours is in steps of 1/255.
    PixelsGraph(RGBAImage source, float alphaCutoff, float collapsePaletteEps)
        : _pixels(std::move(source)), _alphaCutoff(alphaCutoff), _collapsePaletteEps(collapsePaletteEps) {}

    /// The regions in the order of their first pixels, each with its most frequent colour, grown by `expand` rings of
    /// pixels, and with bounds that are `extraSize` wider on every side.
    std::vector<PixelsArea> BuildAreas(int expand, int extraSize, const Color& contourColor) const;
    /// True when red, green and blue each differ by less than the tolerance.
    bool CompareColors(const Color& a, const Color& b) const;

private:
    std::vector<PixelNode> CutArea(int x, int y, PixelGrid<uint8_t>& candidates) const;
    void Grow(std::vector<PixelNode>& nodes, int rings, PixelGrid<uint8_t>& members) const;

    RGBAImage _pixels;
    float _alphaCutoff, _collapsePaletteEps;
};

} // namespace Ruridid
