// The members of the pixel images that need the engine: decoding, encoding and textures.

#include "engine/render/Texture.h"
#include "imaging/pixels/RGBAPaletteImage.h"

namespace Ruridid {
namespace {

// Calls `colorAt` once for each pixel, row by row, and copies the colour's bytes straight into the
// bitmap. The pointer advances by `sizeof(Color32)`, so this relies on the default pixel format
// having that size; a one-byte `Alpha` bitmap has to be filled separately.
template <class ColorAt>
Bitmap Painted(int width, int height, ColorAt colorAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* bytes = bitmap.Row(y).data();
        for (int x = 0; x < width; ++x, bytes += sizeof(Color32)) {
            const Color32 color = colorAt(x, y);
            std::memcpy(bytes, &color, sizeof color);
        }
    }
    return bitmap;
}

} // namespace

RGBAImage::RGBAImage(const Bitmap& bitmap)
    : PixelGrid(From(bitmap.Width(), bitmap.Height(), [&](int x, int y) { return bitmap.Get(x, y).ToColor(); })) {}

// Each constructor hands on to the one above: encoded bytes or a texture first become a bitmap,
// whose pixels are then converted one at a time.
RGBAImage::RGBAImage(std::span<const uint8_t> pngBytes) : RGBAImage(Bitmap::Decode(pngBytes, "a picture in memory")) {}

RGBAImage::RGBAImage(const Texture& texture) : RGBAImage(texture.Pixels()) {}

std::vector<Color32> RGBAImage::GetPixels32() const {
    std::vector<Color32> pixels(Cells().size());
    std::ranges::transform(Cells(), pixels.begin(), &Color32::From);
    return pixels;
}

Bitmap RGBAImage::ToBitmap() const {
    return Painted(Width(), Height(), [this](int x, int y) { return Color32::From((*this)(x, y)); });
}

std::shared_ptr<Texture> RGBAImage::ToTexture() const {
    return std::make_shared<Texture>(ToBitmap(), TextureFilter::Linear);
}

std::vector<uint8_t> RGBAImage::EncodeToPNG() const {
    return ToBitmap().EncodePng();
}

std::vector<uint8_t> RGBAImage::EncodeToJPG(int quality) const {
    return ToBitmap().EncodeJpeg(quality);
}

// The texture holds palette indices, not colours, one byte each. It needs point filtering, since
// blending neighbours 2 and 6 would give 4, an unrelated palette entry.
std::shared_ptr<Texture> RGBAPaletteImage::ToIndexedTexture() const {
    Bitmap indices(Width(), Height(), PixelFormat::Alpha);
    GetBytes(indices.Bytes());
    return std::make_shared<Texture>(std::move(indices), TextureFilter::Point);
}

Bitmap RGBAPaletteImage::ToBitmap() const {
    return Painted(Width(), Height(), [this](int x, int y) { return GetColor((*this)(x, y)).ToColor32(); });
}

std::shared_ptr<Texture> RGBAPaletteImage::ToTexture() const {
    // A palette white throughout once premultiplied, as an outline to be tinted has, needs only its alphas: a quarter
    // of the memory, and all that the texture cache would upload of it anyway.
    Bitmap colors(std::max(ColorsCount(), 1), 1);
    // The palette is laid out as a bitmap one pixel high, so that the bitmap's own test can judge
    // it. With no colours that single pixel is mere filler, which is why the count is tested again
    // below.
    for (int index = 0; index < ColorsCount(); ++index)
        colors.Set(index, 0, _palette[size_t(index)].ToColor32());
    // Must precede the test: white at alpha 128 becomes 128 in all four channels, and so can be
    // told by its alpha alone.
    colors.PremultiplyAlpha();
    if (ColorsCount() == 0 || !colors.AlphaOfWhite())
        return std::make_shared<Texture>(ToBitmap(), TextureFilter::Linear);
    // Keeps each pixel's palette alpha and drops its colour, which the test has shown to be white.
    Bitmap alpha(Width(), Height(), PixelFormat::Alpha);
    for (int y = 0; y < Height(); ++y) {
        uint8_t* bytes = alpha.Row(y).data();
        for (int x = 0; x < Width(); ++x)
            bytes[x] = GetColor((*this)(x, y)).A();
    }
    return std::make_shared<Texture>(std::move(alpha), TextureFilter::Linear);
}

std::vector<uint8_t> RGBAPaletteImage::EncodeToPNG() const {
    return ToBitmap().EncodePng();
}

std::vector<uint8_t> RGBAPaletteImage::EncodeToJPG(int quality) const {
    return ToBitmap().EncodeJpeg(quality);
}

} // namespace Ruridid
