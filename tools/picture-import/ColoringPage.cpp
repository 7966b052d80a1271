/*
 * Turns a drawing into numbered areas, an outline and places for labels. Reduced cuts the drawing
 * to a few colours and dissolves specks. Numbered then swaps each pixel's colour index for the id
 * of its area, records the areas and has PlaceLabels find room in them. Outlined draws a line
 * wherever two ids meet. Each step needs the finished image of the one before.
 */
#include "ColoringPage.h"

#include "imaging/pixels/LargestEmptyRect.h"
#include "imaging/pixels/PixelsIndexGraph.h"
#include "imaging/pixels/TovuSdfGenerator.h"

namespace Ruridid {
namespace {

constexpr RGBAColor kPaper;
/// Marks pixels for their neighbours to take over. No premultiplied colour equals it.
constexpr RGBAColor kEaten(255, 0, 255, 0);
/// Colours nearer than this are one to a child.
constexpr int kSameColor = 24;
/// Further than any two colours lie apart.
constexpr int kAnyColor = 512;
/// All that the outline's codec can hold.
constexpr int kOutlineShades = 17;
/// How much more room a slanted label must have to be worth slanting.
constexpr float kSlantGain = 1.8f;

// Takes colours in the order of the major palette, skipping those with too few pixels or too close
// to one already chosen. kPaper always has index 0 and is not counted: with a `count` of 12 the
// result holds up to 13 entries.
RGBAPalette ChoosePalette(const RGBAImage& drawing, int count, size_t leastPixels) {
    const RGBAPalette all = RGBAPaletteImage::CreateMajorPalette(drawing, RGBAPaletteImage::kMaxColors);
    RGBAPalette chosen;
    chosen.AddColor(kPaper);
    for (int i = 0; i < all.Count() && chosen.Count() <= count; ++i) {
        const RGBAPaletteColor& entry = *all.GetColor(i);
        if (size_t(entry.count) >= leastPixels && !chosen.FindClosestColor(entry.color, kSameColor))
            chosen.AddColor(entry.color);
    }
    // Only kPaper is left, either because nothing else was there or because no other colour
    // covered enough pixels.
    if (chosen.Count() == 1)
        throw ContentError("nothing is drawn");
    return chosen;
}

/// True when the area is small, or nowhere thicker than its own outline would be.
bool IsSpeck(const PixelsIndexArea& area, const RGBAPaletteImage& image, float lineWidth, size_t leastPixels) {
    // A line width of 7 gives a reach of 2, so a pixel is deep when the centre, corners and side
    // middles of the 5 by 5 square around it have its area's colour. Points outside the image
    // count as a different colour.
    const int reach = int(lineWidth * 0.4f);
    const auto isDeep = [&](const PixelIndexNode& node) {
        for (const int dy : {-reach, 0, reach})
            for (const int dx : {-reach, 0, reach})
                if (!image.Contains(node.x + dx, node.y + dy) || image(node.x + dx, node.y + dy) != area.color)
                    return false;
        return true;
    };
    return area.nodes.size() < leastPixels || std::ranges::none_of(area.nodes, isDeep);
}

RGBAPaletteImage Reduced(const RGBAImage& drawing, const ColoringPage::Options& options) {
    const RGBAImage solid = WithSolidAlpha(drawing, 0.5f);
    // For a line width of 7 this is 147 pixels, the least for a colour to be chosen and for an
    // area to stay.
    const auto leastPixels = size_t(options.lineWidth * options.lineWidth * 3);
    const RGBAPalette palette = ChoosePalette(solid, options.colors, leastPixels);
    std::vector<RGBAColor> colors;
    palette.FillColors(colors, palette.Count());
    // Gets the index palette.Count(), one past the chosen colours, which is what the specks are
    // set to below.
    colors.push_back(kEaten);
    RGBAPaletteImage image(solid.Width(), solid.Height(), colors);
    // The pixels are matched against the palette without kEaten, so none can land on it by
    // closeness. The indices stay valid because the longer list begins with the same colours.
    image.SetBytes(RGBAPaletteImage(solid, palette, kAnyColor, 0).Cells());

    // What the neighbours make of one speck can be another.
    for (int round = 0; round < 4; ++round) {
        // Specks are all picked out before any is marked, since IsSpeck reads the image that the
        // marking changes.
        std::vector<PixelsIndexArea> specks = PixelsIndexGraph(image).BuildAreas();
        std::erase_if(specks, [&](const auto& area) { return !IsSpeck(area, image, options.lineWidth, leastPixels); });
        if (specks.empty())
            break;
        for (const PixelsIndexArea& speck : specks)
            for (const PixelIndexNode& node : speck.nodes)
                image(node.x, node.y) = uint8_t(palette.Count());
        image.EatColor(kEaten, kPaper);
    }
    return image;
}

std::vector<ColoringTextRect> PlaceLabels(const RGBAPaletteImage& image, const AreaInfo& area) {
    LargestEmptyRectBuilder builder(image, area);
    std::vector<ColoringTextRect> labels;
    for (const float letters : {1.f, 2.f, 3.f}) {
        const Vec2 aspect(letters, 1.5f);
        const LargestEmptyRectAspectSquareCalc calc(aspect);
        const ILargestEmptyRectSquareCalc* const calcs[] = {&calc};
        const auto room = [&](const ColoringRotationRect& found) {
            // Measures both candidates by size alone, moved to the origin, so that position and
            // angle do not count.
            return calc.SquareFunction({0, 0, found.rect.Width(), found.rect.Height()}).square;
        };
        const ColoringRotationRect upright = builder.Build(calcs)[0], slanted = builder.Build({-40, 40}, 20, calcs)[0];
        // If the upright label has room 100, a slanted one needs more than 180 to win.
        const ColoringRotationRect& best = room(slanted) > kSlantGain * room(upright) ? slanted : upright;
        labels.emplace_back(best.rect, best.angle, aspect);
    }
    return labels;
}

// In the result a pixel's value is its area's id, which is also the area's place in `records` and
// in the palette. Two areas of one colour therefore have separate entries.
RGBAPaletteImage Numbered(const RGBAPaletteImage& reduced, std::vector<AreaInfo>& records) {
    const std::vector<PixelsIndexArea> areas = PixelsIndexGraph(reduced).BuildAreas();
    // Ids are stored in one byte, so they must fit in 0 to 255. Areas of kPaper use up ids too.
    if (areas.size() > RGBAPaletteImage::kMaxColors)
        throw ContentError("the drawing has " + std::to_string(areas.size()) + " areas, and a page holds 256");
    std::vector<RGBAColor> colors;
    for (const PixelsIndexArea& area : areas)
        colors.push_back(reduced.GetColor(area.color));
    RGBAPaletteImage image(reduced.Width(), reduced.Height(), colors);
    for (size_t id = 0; id < areas.size(); ++id) {
        for (const PixelIndexNode& node : areas[id].nodes)
            image(node.x, node.y) = uint8_t(id);
        const PixelsAreaBounds& box = areas[id].originBounds;
        records.emplace_back(int(id), colors[id].ToColor(), ColoringRect({box.minX, box.minY}, {box.maxX, box.maxY}));
    }
    // A second loop, because the search for room reads the image, which is complete only once
    // every area has its id written. Areas of kPaper get no labels.
    for (AreaInfo& record : records)
        if (image.GetColor(record.Id()) != kPaper)
            record.SetTextBounds(PlaceLabels(image, record));
    return image;
}

/// Draws a round pen along every edge between two areas, then evens out the steps of the pixels.
RGBAPaletteImage Outlined(const RGBAPaletteImage& areas, float lineWidth) {
    RGBAImage lines(areas.Width(), areas.Height());
    // The two extra pixels cover the pen's soft rim and its half-pixel offset: a line width of 7
    // gives 5.
    const int reach = int(lineWidth / 2) + 2;
    const auto dab = [&](int x, int y, Vec2 offset) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (lines.Contains(x + dx, y + dy)) {
                    float& alpha = lines(x + dx, y + dy).a;
                    // With a line width of 7, alpha is 1 up to a distance of 3, 0.5 at 3.5 and 0
                    // from 4 on. Taking the larger value keeps overlapping dabs from adding up.
                    alpha = std::max(alpha, Clamp01(lineWidth / 2 + 0.5f - glm::length(Vec2(dx, dy) - offset)));
                }
    };
    for (int y = 0; y < areas.Height(); ++y) {
        for (int x = 0; x < areas.Width(); ++x) {
            // Looking only right and down meets each pair of neighbours once. The edge lies
            // halfway between the two pixels, hence the offset of 0.5. The image's own border gets
            // no line.
            if (x + 1 < areas.Width() && areas(x, y) != areas(x + 1, y))
                dab(x, y, {0.5f, 0});
            if (y + 1 < areas.Height() && areas(x, y) != areas(x, y + 1))
                dab(x, y, {0, 0.5f});
        }
    }
    for (int pass = 0; pass < 4; ++pass)
        lines = lines.SimpleBlur(RGBAImage::kClear);
    for (Color& color : lines.Cells())
        color.a = Clamp01((color.a - 0.5f) * 1.7f + 0.5f);
    return {lines, RGBAPaletteImage::CreateAlphaPalette(kOutlineShades), kAnyColor, 0};
}

} // namespace

// Relies on the order of the members in the class: `_areas` must exist before Numbered fills it,
// and `_image` must be finished before the outline is drawn from it.
ColoringPage::ColoringPage(const RGBAImage& drawing, const Options& options)
    : _image(Numbered(Reduced(drawing, options), _areas)), _outline(Outlined(_image, options.lineWidth)) {}

} // namespace Ruridid
