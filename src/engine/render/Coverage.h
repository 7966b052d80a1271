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

    static Coverage Of(const Bitmap& rgba);
};

} // namespace Ruridid
