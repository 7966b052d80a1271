/*
 * Keeps a list of distinct colours together with a map from each colour's value to its place in
 * that list. Load orders the list by how often a colour occurs, and later additions go to the end.
 * Both containers must change together, since lookups go through the map into the list.
 */
#include "imaging/pixels/RGBAPalette.h"

namespace Ruridid {

RGBAPaletteColor& RGBAPalette::GetOrAdd(RGBAColor color) {
    // The count before the insertion is the place that the new entry will get.
    const auto [place, isNew] = _allColors.try_emplace(color.Value(), Count());
    if (isNew)
        _sortedColors.push_back({color, Count()});
    return _sortedColors[size_t(place->second)];
}

void RGBAPalette::Load(std::span<const RGBAColor> colors) {
    Truncate(0);
    for (const RGBAColor color : colors)
        ++GetOrAdd(color).count;
    // Colours of equal count stay in order of first appearance.
    std::ranges::stable_sort(_sortedColors, std::greater(), &RGBAPaletteColor::count);
    int index = 0;
    // Sorting has moved the entries, so the map needs their new places: for A, B, B it held A at 0
    // and B at 1, and now the reverse.
    for (RGBAPaletteColor& entry : _sortedColors)
        _allColors[entry.color.Value()] = entry.index = index++;
}

void RGBAPalette::AddColor(RGBAColor color) {
    GetOrAdd(color);
}

void RGBAPalette::Truncate(int count) {
    // Taking entries from the end leaves the other places valid. A negative count empties the
    // palette.
    for (; Count() > std::max(count, 0); _sortedColors.pop_back())
        _allColors.erase(_sortedColors.back().color.Value());
}

const RGBAPaletteColor* RGBAPalette::GetColor(RGBAColor color) const {
    // An absent colour has index -1, which yields null, whereas an index past the end throws.
    return GetColor(GetColorIndex(color));
}

const RGBAPaletteColor* RGBAPalette::GetColor(int index) const {
    if (index >= Count())
        throw ArgumentOutOfRangeError("The palette has no colour " + std::to_string(index));
    return index < 0 ? nullptr : &_sortedColors[size_t(index)];
}

int RGBAPalette::GetColorIndex(RGBAColor color) const {
    const auto found = _allColors.find(color.Value());
    return found == _allColors.end() ? -1 : found->second;
}

void RGBAPalette::FillColors(std::vector<RGBAColor>& colors, int count) const {
    for (int i = 0; i < std::min(count, Count()); ++i)
        colors.push_back(_sortedColors[size_t(i)].color);
}

const RGBAPaletteColor* RGBAPalette::FindClosestColor(RGBAColor color, int range) const {
    const RGBAPaletteColor* closest = nullptr;
    // Distances are compared squared. With a range of 10, a colour off by 6 in red and 8 in green
    // just fits. Of equally close colours the last one wins.
    float least = float(range) * float(range);
    for (const RGBAPaletteColor& entry : _sortedColors) {
        if (const float distance = RGBAColor::DistanceSqr(entry.color, color); distance <= least) {
            least = distance;
            closest = &entry;
        }
    }
    return closest;
}

void RGBAPalette::SetReplaces(const RGBAPalette& palette, int range) {
    // The result points into the other palette's list, so it holds while that list stays
    // unchanged.
    for (RGBAPaletteColor& entry : _sortedColors)
        entry.replace = palette.FindClosestColor(entry.color, range);
}

RGBAImage RGBAPalette::GetImage(int countX, int countY, int sizeX, int sizeY,
                                std::span<const RGBAColor> ignoreList) const {
    std::vector<Color> swatches;
    for (const RGBAPaletteColor& entry : _sortedColors)
        if (std::ranges::find(ignoreList, entry.color) == ignoreList.end())
            swatches.push_back(entry.color.ToColor());
    if (swatches.empty())
        throw InvalidOperationError("The palette has no colour to show");
    const int height = sizeY * countY;
    return RGBAImage(RGBAImage::From(sizeX * countX, height, [&](int x, int y) {
        // Row 0 is the bottom one, so y is flipped to fill cells from the top left. With 2 rows of
        // 10 pixels, y 19 falls in the first row and y 9 in the second.
        const int cell = (height - 1 - y) / sizeY * countX + x / sizeX;
        // Cells left over repeat the last swatch.
        return swatches[std::min(size_t(cell), swatches.size() - 1)];
    }));
}

} // namespace Ruridid
