/*
 * Draws glyphs once per size step and growth step and remembers where on its square pages they
 * lie. Find builds the key; on a miss Add has the font draw the glyph, takes room from ShelfFor
 * and copies the coverage in. Entries point into pages and shelves count them, so Trim drops all
 * three together.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace Ruridid {

namespace {

constexpr int kPageSide = 1024;
constexpr size_t kPageLimit = 6;
constexpr int kPadding = 1;
constexpr int kShelfGrain = 8;
constexpr float kGrowthSteps = 128;
constexpr float kSmallestEm = 8, kLargestEm = 720;

/// Sizes go up by half an octave, so that a growing letter is drawn only a few times over. Small text is drawn a little
/// larger than it is shown, which keeps it crisp between pixels.
int SizeStep(float screenPixelsPerEm) {
    // The headroom ends at 128 pixels. A size of 20 becomes 23 and step 10, drawn at 32; a size of
    // 200 gets none and takes step 16, drawn at 256.
    const float wanted = std::max(screenPixelsPerEm, std::min(screenPixelsPerEm * 1.15f, 128.f));
    return int(std::ceil(2 * std::log2(std::clamp(wanted, kSmallestEm, kLargestEm))));
}

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, uint32_t glyph, float screenPixelsPerEm, float growth) {
    const Key key{&font, glyph, SizeStep(screenPixelsPerEm), int(std::lround(Clamp01(growth) * kGrowthSteps))};
    const auto found = _entries.find(key);
    // Map nodes do not move, so the reference survives later insertions. Blank glyphs are stored
    // too and not drawn again.
    return found != _entries.end() ? found->second : _entries.emplace(key, Add(key)).first->second;
}

void GlyphAtlas::Trim() {
    if (_pages.size() > kPageLimit)
        *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Add(const Key& key) {
    const float em = std::exp2(float(key.sizeStep) / 2);
    const GlyphBitmap glyph = key.font->Rasterize(key.glyph, em, float(key.growth) / kGrowthSteps * em);
    if (glyph.coverage.empty())
        return {};
    const Vec2i size = glyph.size + 2 * kPadding;
    // Too large for a page, so it is drawn a step smaller. The quad is in ems and keeps its size
    // on screen.
    if (size.x > kPageSide || size.y > kPageSide)
        return Add({key.font, key.glyph, key.sizeStep - 1, key.growth});

    Shelf& shelf = ShelfFor(size);
    const Vec2i place = shelf.free;
    shelf.free.x += size.x;
    Texture& page = *_pages[shelf.page];
    Bitmap& pixels = page.EditRows(place.y + kPadding, glyph.size.y);
    for (int row = 0; row < glyph.size.y; ++row)
        std::ranges::copy(std::span(glyph.coverage).subspan(size_t(row) * glyph.size.x, glyph.size.x),
                          pixels.Row(place.y + kPadding + glyph.size.y - 1 - row).begin() + place.x + kPadding);

    // The quad reaches into the padding by half a texel, where the filtered edge has just faded out.
    const Vec2 low(kPadding - 0.5f), high = Vec2(size) - low, corner(glyph.corner - kPadding);
    return {&page,
            {(corner + low) / em, (corner + high) / em},
            {(Vec2(place) + low) / float(kPageSide), (Vec2(place) + high) / float(kPageSide)}};
}

// The caller must move `free.x` on, or the next glyph lands in the same place. A glyph 20 high
// takes shelves from 20 to 37 high, or else opens one of 24.
GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(Vec2i size) {
    for (Shelf& shelf : _shelves)
        if (shelf.height >= size.y && shelf.height < size.y * 3 / 2 + kShelfGrain && shelf.free.x + size.x <= kPageSide)
            return shelf;

    const int height = (size.y + kShelfGrain - 1) / kShelfGrain * kShelfGrain;
    // Without shelves the bottom starts at the page's end, which forces the first page to be made.
    int bottom = _shelves.empty() ? kPageSide : _shelves.back().free.y + _shelves.back().height;
    if (bottom + height > kPageSide) {
        _pages.push_back(
            std::make_shared<Texture>(Bitmap(kPageSide, kPageSide, PixelFormat::Alpha), TextureFilter::Linear));
        bottom = 0;
    }
    return _shelves.emplace_back(Shelf{_pages.size() - 1, {0, bottom}, height});
}

} // namespace Ruridid
