#pragma once

#include "imaging/pixels/RGBAPalette.h"
#include "imaging/pixels/RLECompression.h"

#include <optional>

namespace Ruridid {

/// A picture whose pixels are indices into a palette, in which a colour may repeat. Its file is, in little-endian
/// 32-bit numbers: format, down-sampling, width, height, the palette's count and colours, the runs' count; then the
/// runs.
class RGBAPaletteImage : public PixelGrid<uint8_t> {
public:
    /// What a file may claim.
    static constexpr int kMaxColors = 256, kMaxSide = 16384, kMaxPixels = 1 << 26, kMaxDownSample = 64;

    /// Reads a file. One that is cut short, claims too much or has a pixel outside its palette throws ContentError,
    /// and nothing is allocated that its bytes do not account for.
    explicit RGBAPaletteImage(std::span<const uint8_t> rleBytes);
    explicit RGBAPaletteImage(std::string_view rleBytes);
    /// Every pixel 0.
    RGBAPaletteImage(int width, int height, std::vector<RGBAColor> colors);
    /// Reduces a picture to a palette. A pixel further than `replaceRange` from every colour takes that of the nearest
    /// pixel that is not; or the default colour, unless its index is negative, when the picture's edge is nearer.
    RGBAPaletteImage(const RGBAImage& image, const RGBAPalette& customPalette, int replaceRange, int defaultColorIndex);

    /// The `count` most frequent colours.
    static RGBAPalette CreateMajorPalette(const RGBAImage& image, int count);
    /// Black in `count` even steps from clear to opaque.
    static RGBAPalette CreateAlphaPalette(int count);
    static const IRLELineReader& GetRLELinesReader(RLEFormat format);
    static const IRLELineWriter& GetRLELinesWriter(RLEFormat format);

    /// How many times smaller than its design size it is stored.
    int DownSample() const { return _downSample; }
    void SetDownSample(int downSample) { _downSample = downSample; }
    float PixelsPerUnit() const { return 100.f / float(_downSample); }

    bool IsPixelInBounds(int x, int y) const { return Contains(x, y); }
    std::vector<uint8_t> GetBytes() const { return {Cells().begin(), Cells().end()}; }
    /// Both throw for fewer bytes than pixels, and leave surplus ones alone.
    void GetBytes(std::span<uint8_t> bytes) const;
    void SetBytes(std::span<const uint8_t> bytes);

    int ColorsCount() const { return int(_palette.size()); }
    /// Throws for an index outside the palette.
    RGBAColor GetColor(int colorIndex) const;
    /// The first index of the colour, or -1.
    int FindColorIndex(RGBAColor color) const;
    /// Gives every entry this colour, and multiplies their alphas.
    void ReplacePalette(RGBAColor replaceColor);
    /// Does nothing for a colour that the palette lacks.
    void Fill(RGBAColor color);
    /// Lets the neighbours of a colour grow into it. From the edge the default colour does, if the palette has it.
    void EatColor(RGBAColor color, RGBAColor defaultColor);

    /// Throws ArgumentError for a picture that the format's codec cannot hold, or that could not be read back.
    std::vector<uint8_t> EncodeToRLE(RLEFormat format) const;
    /// The file from its width on.
    void Write(BinaryWriter& writer, const IRLELineWriter& rleLinesWriter) const;
    void WritePalette(BinaryWriter& writer) const;

    /// The indices in the alpha channel, unfiltered: for the `palette` shader.
    std::shared_ptr<Texture> ToIndexedTexture() const;
    /// These throw for a pixel outside the palette.
    Bitmap ToBitmap() const;
    /// Of a palette that is white at any opacity, such as an outline's, the texture holds the alphas alone.
    std::shared_ptr<Texture> ToTexture() const;
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality) const;

    bool operator==(const RGBAPaletteImage&) const = default;

private:
    void ReadPalette(BinaryReader& reader);
    bool HasOnlyPaletteIndices() const;
    const RGBAPaletteColor* FindCloserPixel(const PixelGrid<const RGBAPaletteColor*>& entries, int startX, int startY,
                                            const RGBAPaletteColor* defaultColor) const;
    uint8_t FindCloserPixel(int startX, int startY, RGBAColor eatColor, std::optional<uint8_t> defaultIndex) const;

    std::vector<RGBAColor> _palette;
    int _downSample = 1;
};

} // namespace Ruridid
