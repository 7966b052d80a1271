#pragma once

#include "imaging/pixels/RGBAImage.h"

namespace Ruridid {

/// Turns the opaque shapes of a picture into closed polygons: it walks round each one, keeps the corners, and drops
/// the points at which the direction barely changes.
class ContourTracer {
public:
    /// A pixel is solid when its alpha is above `threshold`. Steps in a slope may differ by `gapLength` pixels and
    /// still make one line; a point goes when the cosine of the turn at it is above `product`. The pivot runs from 0
    /// to 1.
    void Trace(const RGBAImage& texture, Vec2 pivot, float pixelsPerUnit, unsigned gapLength, float product,
               float threshold);

    int PathCount() const { return int(_pixelPaths.size()); }
    /// In units about the pivot; anticlockwise for the outside of a shape.
    std::vector<Vec2> GetPath(int index) const;
    /// Replaces what the list holds, and gives the number of points.
    int GetPath(int index, std::vector<Vec2>& path) const;

    static bool IsSolid(const Color& pixel, float threshold) { return pixel.a > threshold; }

private:
    std::vector<std::vector<Vec2i>> _pixelPaths;
    float _pointMultiplier = 1;
    Vec2 _pointOffset;
};

} // namespace Ruridid
