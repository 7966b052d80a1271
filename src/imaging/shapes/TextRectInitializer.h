#pragma once

#include "engine/render/Bitmap.h"

/// Finds room for a label inside the wholly opaque pixels of an area's picture.
namespace Ruridid::TextRectInitializer {

/// A square by its centre and its sides, as shares of the picture's width and height.
struct NumberRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const NumberRect&) const = default;
};

/// The widest square about the middle of the first run of a row, trying every other row; of equals the highest. All
/// zero when there is none. The pixels come row after row.
NumberRect GetNumberRect(std::span<const Color32> pixels, int pixelWidth, int pixelHeight);

} // namespace Ruridid::TextRectInitializer
