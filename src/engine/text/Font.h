#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Ruridid {

/// One glyph of a shaped run. Lengths are in ems, y up from the baseline.
struct ShapedGlyph {
    uint32_t id = 0;
    /// The index of the character that it shows.
    int character = 0;
    float advance = 0;
    Vec2 offset;
    /// What it inks, from its own origin; empty for a space.
    Rect ink;
};

/// The coverage of one glyph, top row first. `corner` leads from the glyph's origin to its bottom left, in pixels.
struct GlyphBitmap {
    Vec2i size, corner;
    std::vector<uint8_t> coverage;
};

/// A font file: shapes characters into glyphs and draws glyphs at any size.
class Font {
public:
    /// Throws ContentError when the file is missing or is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// Loads the libraries that fonts are read with, which the first font otherwise does. Throws
    /// InvalidOperationError when one is missing.
    static void LoadLibraries();

    /// The height of capitals, in ems.
    float CapHeight() const;
    bool Has(char32_t character) const;

    /// Kerns and places accents, but joins no letters: each keeps a glyph of its own.
    std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
    /// Draws a glyph `pixelsPerEm` large, grown on all sides by `growth` pixels.
    GlyphBitmap Rasterize(uint32_t glyph, float pixelsPerEm, float growth) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

} // namespace Ruridid
