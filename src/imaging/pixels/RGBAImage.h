#pragma once

#include "core/util/Range.h"
#include "engine/render/Bitmap.h"
#include "imaging/pixels/PixelGrid.h"

#include <memory>

namespace Ruridid {

class Texture;

/// Trimming found nothing to keep.
struct TransparentImageException : std::runtime_error {
    TransparentImageException() : std::runtime_error("The picture is wholly transparent") {}
};

/// A weighted average of colours in the making.
struct ColorWeight {
    Vec4 color;
    float weight = 0;

    void AddColor(const Color& added, float addedWeight) {
        color += Vec4(added.r, added.g, added.b, added.a) * addedWeight;
        weight += addedWeight;
    }
    Color Value() const { return {color.r / weight, color.g / weight, color.b / weight, color.a / weight}; }
    void Clear() { *this = {}; }
};

/// Where the content of a trimmed picture lay. The size is the distance between its outermost pixels.
struct ContentBounds {
    Vec2i position, size;
};

/// The bitmap that the picture tools work on: unclamped float colours with straight alpha. Whatever an operation reads
/// from outside the picture has its `defaultColor`.
class RGBAImage : public PixelGrid<Color> {
public:
    static constexpr Color kClear{0, 0, 0, 0};

    RGBAImage(int width, int height) : PixelGrid(width, height, kClear) {}
    explicit RGBAImage(PixelGrid<Color> pixels) : PixelGrid(std::move(pixels)) {}
    /// Reads a PNG or JPEG; a broken one throws ContentError.
    explicit RGBAImage(std::span<const uint8_t> pngBytes);
    explicit RGBAImage(const Bitmap& bitmap);
    explicit RGBAImage(const Texture& texture);

    Color GetPixel(int x, int y, const Color& defaultColor) const {
        return Contains(x, y) ? (*this)(x, y) : defaultColor;
    }
    std::span<const Color> GetPixels() const { return Cells(); }
    std::vector<Color32> GetPixels32() const;

    /// The average over a rectangle, in which 0 to 1 spans the whole picture.
    Color CalcAreaColor(RangeFloat xRangeN, RangeFloat yRangeN, const Color& defaultColor) const;
    RGBAImage Resize(int newWidth, int newHeight, const Color& defaultColor) const;
    /// Both leave the picture as it is for a level below 2.
    RGBAImage DownSample(int level, const Color& defaultColor) const;
    RGBAImage DownSampleNearestNeighbour(int level) const;
    RGBAImage Crop(int x, int y, int width, int height, const Color& defaultColor) const;
    RGBAImage SimpleBlur(const Color& defaultColor) const;
    /// The picture, or with `crop` the box of its pixels at least as opaque as the cutoff, with a margin around it.
    /// Throws TransparentImageException when there are none.
    RGBAImage SetTransparentPaddings(int padding, float alphaCutoff, const Color& defaultColor, bool crop,
                                     ContentBounds& bounds) const;
    /// Makes partly transparent pixels more opaque.
    void SquareAlphaFilter();

    Bitmap ToBitmap() const;
    std::shared_ptr<Texture> ToTexture() const;
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality) const;

private:
    void AddRowColors(ColorWeight& sum, int row, float rowWeight, float x0, float x1, const Color& defaultColor) const;
};

} // namespace Ruridid
