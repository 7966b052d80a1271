#pragma once

#include "engine/render/Bitmap.h"

namespace Ruridid {

/// Up to this many texels to a screen pixel, plain filtering does not shimmer.
inline constexpr float kMostTexelsWithoutMipmaps = 1.5f;

/// A big picture cut into rectangles of texture coordinates: solid ones need no blending, and what is in neither list
/// is empty and need not be drawn. Blending and filling are most of a frame's cost without a graphics card.
struct Coverage {
    /// In texels.
    Vec2i size;
    std::vector<Rect> solid, translucent;
    /// How far from the middle of the picture, in texels, lies the middle of the farthest texel that is not wholly
    /// empty: rays, glows and sparkles lie in a circle, and their corners are empty.
    float reach = 0;

    static Coverage Of(const Bitmap& rgba);
    /// True when every texel that drawing the rectangle of texture coordinates samples is opaque, also from the smaller
    /// copies of the picture, which take in a few texels about each.
    bool IsSolid(const Rect& uv) const;
    /// How far a rectangle of texture coordinates is solid, as above, from one of its sides (the higher along `axis`,
    /// when `fromMax`): the coordinate along `axis` where that ends, which is the side itself when nothing is.
    float SolidFrom(const Rect& uv, int axis, bool fromMax) const;
};

} // namespace Ruridid
