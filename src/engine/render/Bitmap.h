#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Ruridid {

struct AssetFile;

/// A colour in four bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(const Color& color);
    Color ToColor() const { return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255}; }
    bool operator==(const Color32&) const = default;
};

/// The value of each format is its bytes per pixel.
enum class PixelFormat { Alpha = 1, Rgba = 4 };

/// Pixels in memory, with straight alpha. Row 0 is the bottom one.
class Bitmap {
public:
    Bitmap() = default;
    /// All bytes zero.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);
    /// Its bytes left as they come, for a maker that writes every one before any is read, as decoding and shrinking
    /// do: clearing them first would cost a pass over every pixel.
    static Bitmap Unfilled(Vec2i size, PixelFormat format = PixelFormat::Rgba);
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    /// A move never throws, so that a list of bitmaps moves them as it grows rather than copying every one.
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    /// Reads a PNG or JPEG. A broken one throws ContentError, with `name` in the message. Safe on any thread.
    static Bitmap Decode(std::span<const uint8_t> bytes, std::string_view name);
    static Bitmap Load(const AssetFile& file);
    /// The size that a PNG or JPEG says it has, read from its header without decoding it; none when it says nothing
    /// that makes sense.
    static std::optional<Vec2i> SizeOf(std::span<const uint8_t> bytes);

    std::vector<uint8_t> EncodePng() const;
    /// Alpha is dropped. `quality` runs from 1 to 100.
    std::vector<uint8_t> EncodeJpeg(int quality = 75) const;
    /// Makes the file's folder if need be, and throws when it cannot write.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2i Size() const { return _size; }
    PixelFormat GetFormat() const { return _format; }
    std::span<uint8_t> Bytes() { return _bytes; }
    std::span<const uint8_t> Bytes() const { return _bytes; }
    std::span<uint8_t> Row(int y) { return Bytes().subspan(Offset(0, y), RowBytes()); }
    std::span<const uint8_t> Row(int y) const { return Bytes().subspan(Offset(0, y), RowBytes()); }

    /// A pixel of an alpha bitmap reads as white. Both throw for a place outside the bitmap.
    Color32 Get(int x, int y) const;
    void Set(int x, int y, Color32 color);

    void PremultiplyAlpha();
    /// For premultiplied pixels that are all white, of any opacity, the same picture kept as its alpha alone; none
    /// when any pixel has a colour.
    std::optional<Bitmap> AlphaOfWhite() const;
    /// A smaller copy, each pixel the average of the area that it stands for.
    Bitmap Shrunk(Vec2i size) const;

private:
    /// Makes the elements that a vector grows by without a value as they come, rather than zero.
    template <class T>
    struct LeftAsTheyCome : std::allocator<T> {
        LeftAsTheyCome() = default;
        template <class U>
        explicit LeftAsTheyCome(const LeftAsTheyCome<U>&) noexcept {}
        template <class U>
        void construct(U* element) noexcept {
            ::new (static_cast<void*>(element)) U;
        }
        template <class U, class... Arguments>
        void construct(U* element, Arguments&&... arguments) {
            ::new (static_cast<void*>(element)) U(std::forward<Arguments>(arguments)...);
        }
    };

    size_t RowBytes() const { return size_t(_size.x) * size_t(_format); }
    size_t Offset(int x, int y) const;

    Vec2i _size;
    PixelFormat _format = PixelFormat::Rgba;
    std::vector<uint8_t, LeftAsTheyCome<uint8_t>> _bytes;
};
static_assert(std::is_nothrow_move_constructible_v<Bitmap> && std::is_nothrow_move_assignable_v<Bitmap>);

} // namespace Ruridid
