#pragma once

#include "engine/base/Math.h"

#include <map>
#include <memory>
#include <vector>

namespace Ruridid {

class Font;
class Texture;

/// Glyphs drawn on demand at the sizes at which they appear on screen, packed into a few alpha textures. Text is so as
/// sharp as the window allows and needs no shader of its own: it is masked, clipped and batched like any picture.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a glyph that draws nothing.
        const Texture* texture = nullptr;
        /// In ems, from the glyph's origin.
        Rect quad;
        Rect uv;
    };

    /// The glyph for showing at `screenPixelsPerEm`, grown by `growth` ems. Its texture lives until the next Trim.
    const Entry& Find(const Font& font, uint32_t glyph, float screenPixelsPerEm, float growth);
    /// Forgets everything once too many pages are in use. Call it between frames.
    void Trim();
    size_t PageCount() const { return _pages.size(); }

private:
    struct Key {
        const Font* font;
        uint32_t glyph;
        int sizeStep, growth;

        auto operator<=>(const Key&) const = default;
    };
    struct Shelf {
        size_t page;
        Vec2i free;
        int height;
    };

    Entry Add(const Key& key);
    Shelf& ShelfFor(Vec2i size);

    std::map<Key, Entry> _entries;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
};

} // namespace Ruridid
