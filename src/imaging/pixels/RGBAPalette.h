#pragma once

#include "imaging/pixels/RGBAColor.h"
#include "imaging/pixels/RGBAImage.h"

#include <unordered_map>

namespace Ruridid {

/// One distinct colour of a palette.
struct RGBAPaletteColor {
    RGBAColor color;
    /// Its place in the palette, and how many pixels had it.
    int index = 0, count = 0;
    /// The entry of another palette that it becomes in a reduction, if any.
    const RGBAPaletteColor* replace = nullptr;
};

/// The distinct colours of a picture, the most frequent first and otherwise in the order met. A pointer to an entry
/// holds until the palette's colours change.
class RGBAPalette {
public:
    void Load(std::span<const RGBAColor> colors);
    /// Appends the colour unless it is there.
    void AddColor(RGBAColor color);
    void Truncate(int count);

    int Count() const { return int(_sortedColors.size()); }
    /// Null for a colour that it lacks.
    const RGBAPaletteColor* GetColor(RGBAColor color) const;
    /// Null for a negative index; one past the end throws.
    const RGBAPaletteColor* GetColor(int index) const;
    /// -1 for a colour that it lacks.
    int GetColorIndex(RGBAColor color) const;
    /// Appends its first `count` colours to a list.
    void FillColors(std::vector<RGBAColor>& colors, int count) const;

    /// The nearest entry, the later of equals; null when it is further than `range`.
    const RGBAPaletteColor* FindClosestColor(RGBAColor color, int range) const;
    /// Sets each entry's `replace` to its closest colour in the other palette.
    void SetReplaces(const RGBAPalette& palette, int range);

    /// A grid of swatches, from the top left; cells left over repeat the last. Throws when all colours are ignored.
    RGBAImage GetImage(int countX, int countY, int sizeX, int sizeY, std::span<const RGBAColor> ignoreList) const;

private:
    RGBAPaletteColor& GetOrAdd(RGBAColor color);

    std::vector<RGBAPaletteColor> _sortedColors;
    std::unordered_map<uint32_t, int> _allColors;
};

} // namespace Ruridid
