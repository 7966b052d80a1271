/*
 * Stores pictures as palette indices, reading and writing them as run-length files. Reading checks
 * the header's claims before it expands the runs into the grid, and encoding makes matching checks
 * and writes the same fields in the same order, so the two sides must change together. Reducing a
 * picture gives each pixel the closest palette entry within range. Pixels without one, like those
 * of a colour being eaten, search outwards along a shared spiral walk.
 */
#include "imaging/pixels/RGBAPaletteImage.h"

namespace Ruridid {
namespace {

// Both sides are limited before they are multiplied: 16384 squared is 2^28, so the product cannot
// overflow an int. A zero side fails, which keeps empty pictures out of files.
bool IsSane(int width, int height, int downSample) {
    using Image = RGBAPaletteImage;
    return width >= 1 && width <= Image::kMaxSide && height >= 1 && height <= Image::kMaxSide &&
           width * height <= Image::kMaxPixels && downSample >= 1 && downSample <= Image::kMaxDownSample;
}

// The codecs are built on first use and live until the program ends, so a compressor or
// decompressor may keep the reference. An unknown format gets the 256 codec for reading and
// writing alike.
template <class Interface, class Codec256, class Codec64, class Adaptive>
const Interface& CodecOf(RLEFormat format) {
    static const Codec256 codec256;
    static const Codec64 codec64;
    static const Adaptive adaptive2(2), adaptive4(4);
    switch (format) {
        case RLEFormat::RLE64: return codec64;
        case RLEFormat::RLEAdaptive2Bpp: return adaptive2;
        case RLEFormat::RLEAdaptive4Bpp: return adaptive4;
        default: return codec256;
    }
}

/// Tries `count` places, ring by ring anticlockwise from the start and its right neighbour, until one gives something.
template <class Probe>
auto WalkSpiral(int startX, int startY, size_t count, Probe probe) -> decltype(probe(0, 0)) {
    // The offsets run (0, 0), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1,
    // -1), (2, -1): nine probes cover the 3 by 3 block, and the tenth begins the next ring.
    Vec2i offset, step(0, -1);
    for (size_t i = 0; i < count; ++i) {
        if (const auto found = probe(startX + offset.x, startY + offset.y))
            return found;
        // Turns at the corners. The last corner of a ring is overshot by one step, as at (2, -1),
        // which moves the walk out to the next ring.
        if (offset.x == offset.y || (offset.x < 0 && offset.x == -offset.y) ||
            (offset.x > 0 && offset.x == 1 - offset.y))
            step = {-step.y, step.x};
        offset += step;
    }
    return {};
}

RGBAPalette PaletteOf(const RGBAImage& image) {
    RGBAPalette palette;
    palette.Load(std::vector<RGBAColor>(image.Cells().begin(), image.Cells().end()));
    return palette;
}

} // namespace

RGBAPaletteImage::RGBAPaletteImage(std::span<const uint8_t> rleBytes) {
    BinaryReader reader(rleBytes);
    const auto format = RLEFormat(reader.ReadInt32());
    _downSample = reader.ReadInt32();
    const int width = reader.ReadInt32(), height = reader.ReadInt32();
    if (!IsSane(width, height, _downSample))
        throw ContentError("The palette image claims an impossible size");
    ReadPalette(reader);

    // Reading the runs also adds up their lengths, so a short file that claims a large picture
    // fails before the grid is allocated. Runs beyond the last pixel are dropped.
    RLEDecompressor decompressor(GetRLELinesReader(format));
    decompressor.Read(reader);
    if (decompressor.Length() < size_t(width * height))
        throw ContentError("The palette image has too few pixels for its size");
    PixelGrid::operator=({width, height});
    decompressor.Decompress(Cells());
    if (!HasOnlyPaletteIndices())
        throw ContentError("The palette image has a pixel outside its palette");
}

RGBAPaletteImage::RGBAPaletteImage(std::string_view rleBytes)
    : RGBAPaletteImage(std::span(reinterpret_cast<const uint8_t*>(rleBytes.data()), rleBytes.size())) {}

RGBAPaletteImage::RGBAPaletteImage(int width, int height, std::vector<RGBAColor> colors)
    : PixelGrid(width, height), _palette(std::move(colors)) {}

RGBAPaletteImage::RGBAPaletteImage(const RGBAImage& image, const RGBAPalette& customPalette, int replaceRange,
                                   int defaultColorIndex)
    : PixelGrid(image.Width(), image.Height()) {
    if (customPalette.Count() > kMaxColors)
        throw ArgumentError("A palette image cannot have more than 256 colours");
    customPalette.FillColors(_palette, customPalette.Count());
    RGBAPalette source = PaletteOf(image);
    source.SetReplaces(customPalette, replaceRange);
    // Each lookup finds its colour, because the source palette was built from the same pixels by
    // the same conversion; that is why `replace` is read below without a null check. The pointers
    // lead into both palettes, whose colours must not change until the loop ends.
    const auto entries = PixelGrid<const RGBAPaletteColor*>::From(
        Width(), Height(), [&](int x, int y) { return source.GetColor(RGBAColor(image(x, y))); });
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            const RGBAPaletteColor* entry = entries(x, y)->replace;
            if (!entry)
                entry = FindCloserPixel(entries, x, y, customPalette.GetColor(defaultColorIndex));
            (*this)(x, y) = entry ? uint8_t(entry->index) : 0;
        }
    }
}

// The palette grows one colour at a time, so a file that is cut short throws at the first missing
// one. A negative count leaves it empty, which HasOnlyPaletteIndices then rejects.
void RGBAPaletteImage::ReadPalette(BinaryReader& reader) {
    const int count = reader.ReadInt32();
    if (count > kMaxColors)
        throw ContentError("The palette image claims too many colours");
    for (int i = 0; i < count; ++i)
        _palette.emplace_back(reader.ReadUInt32());
}

// Comparing the highest index is enough. An empty palette fails whatever the pixels are, as 0 < 0
// is false.
bool RGBAPaletteImage::HasOnlyPaletteIndices() const {
    uint8_t highest = 0;
    for (const uint8_t index : Cells())
        highest = index > highest ? index : highest;
    return highest < ColorsCount();
}

RGBAPalette RGBAPaletteImage::CreateMajorPalette(const RGBAImage& image, int count) {
    RGBAPalette palette = PaletteOf(image);
    palette.Truncate(count);
    return palette;
}

// With a count of 3 the alphas are 0, 127 and 255, since the cast drops the half of 127.5.
RGBAPalette RGBAPaletteImage::CreateAlphaPalette(int count) {
    std::vector<RGBAColor> colors;
    for (int i = 0; i < count; ++i)
        colors.emplace_back(0, 0, 0, uint8_t(255 * InverseLerp(0, float(count - 1), float(i))));
    RGBAPalette palette;
    palette.Load(colors);
    return palette;
}

const IRLELineReader& RGBAPaletteImage::GetRLELinesReader(RLEFormat format) {
    return CodecOf<IRLELineReader, RLELine256Reader, RLELine64Reader, RLEAdaptiveLineReader>(format);
}

const IRLELineWriter& RGBAPaletteImage::GetRLELinesWriter(RLEFormat format) {
    return CodecOf<IRLELineWriter, RLELine256Writer, RLELine64Writer, RLEAdaptiveLineWriter>(format);
}

void RGBAPaletteImage::GetBytes(std::span<uint8_t> bytes) const {
    if (bytes.size() < Cells().size())
        throw ArgumentError("There are fewer bytes than pixels");
    std::ranges::copy(Cells(), bytes.begin());
}

void RGBAPaletteImage::SetBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() < Cells().size())
        throw ArgumentError("There are fewer bytes than pixels");
    std::ranges::copy(bytes.first(Cells().size()), Cells().begin());
}

RGBAColor RGBAPaletteImage::GetColor(int colorIndex) const {
    if (colorIndex < 0 || colorIndex >= ColorsCount())
        throw ArgumentOutOfRangeError("The palette has no colour " + std::to_string(colorIndex));
    return _palette[size_t(colorIndex)];
}

int RGBAPaletteImage::FindColorIndex(RGBAColor color) const {
    const auto found = std::ranges::find(_palette, color);
    return found == _palette.end() ? -1 : int(found - _palette.begin());
}

void RGBAPaletteImage::ReplacePalette(RGBAColor replaceColor) {
    for (RGBAColor& entry : _palette)
        entry = replaceColor.Blend(entry.A());
}

void RGBAPaletteImage::Fill(RGBAColor color) {
    if (const int index = FindColorIndex(color); index >= 0)
        std::ranges::fill(Cells(), uint8_t(index));
}

// The start has no replacement of its own, so the walk moves on to its neighbours. A place outside
// the picture ends it if there is a default colour, and is passed over if that is null.
const RGBAPaletteColor* RGBAPaletteImage::FindCloserPixel(const PixelGrid<const RGBAPaletteColor*>& entries, int startX,
                                                          int startY, const RGBAPaletteColor* defaultColor) const {
    return WalkSpiral(startX, startY, Cells().size(),
                      [&](int x, int y) { return Contains(x, y) ? entries(x, y)->replace : defaultColor; });
}

uint8_t RGBAPaletteImage::FindCloserPixel(int startX, int startY, RGBAColor eatColor,
                                          std::optional<uint8_t> defaultIndex) const {
    // Compares colours rather than indices, because the palette may hold the eaten colour twice. A
    // pixel of another colour answers at the first probe and so keeps its index.
    const auto probe = [&](int x, int y) {
        if (!Contains(x, y))
            return defaultIndex;
        const uint8_t index = (*this)(x, y);
        return GetColor(index) == eatColor ? std::nullopt : std::optional(index);
    };
    return WalkSpiral(startX, startY, Cells().size(), probe).value_or(0);
}

// The new grid is complete before it replaces the old one, so each search sees the pixels as they
// were. In place, later searches would meet colours that had already grown.
void RGBAPaletteImage::EatColor(RGBAColor color, RGBAColor defaultColor) {
    const int found = FindColorIndex(defaultColor);
    const auto defaultIndex = found < 0 ? std::nullopt : std::optional(uint8_t(found));
    PixelGrid::operator=(
        From(Width(), Height(), [&](int x, int y) { return FindCloserPixel(x, y, color, defaultIndex); }));
}

// The size check also guarantees at least one pixel, without which LoadBytes would throw. The
// format number is stored as given, so an unknown one picks the same codec again on reading.
std::vector<uint8_t> RGBAPaletteImage::EncodeToRLE(RLEFormat format) const {
    if (!IsSane(Width(), Height(), _downSample) || ColorsCount() > kMaxColors)
        throw ArgumentError("A palette image of this size cannot be stored");
    if (!HasOnlyPaletteIndices())
        throw ArgumentError("The palette image has a pixel outside its palette");
    BinaryWriter writer;
    writer.WriteInt32(int32_t(format));
    writer.WriteInt32(_downSample);
    Write(writer, GetRLELinesWriter(format));
    return std::move(writer.bytes);
}

void RGBAPaletteImage::Write(BinaryWriter& writer, const IRLELineWriter& rleLinesWriter) const {
    writer.WriteInt32(Width());
    writer.WriteInt32(Height());
    WritePalette(writer);
    RLECompressor compressor(rleLinesWriter);
    compressor.LoadBytes(Cells());
    compressor.Write(writer);
}

void RGBAPaletteImage::WritePalette(BinaryWriter& writer) const {
    writer.WriteInt32(ColorsCount());
    for (const RGBAColor color : _palette)
        writer.WriteUInt32(color.Value());
}

} // namespace Ruridid
