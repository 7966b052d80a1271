/*
 * Exercises the areas of a run-length encoded picture: tapping, filling, highlighting, bounds and
 * the choice of a text rectangle. Page turns rows of digits into encoded bytes with matching
 * records, and Loaded passes both to ColoringRuntimeAreas after setting the ignored colours. Fades
 * depend on time, so those tests start one, let the app run and call UpdateAreas before they read
 * a texture.
 */
#include "coloring/rle/ColoringRuntimeAreas.h"
#include "imaging/Drawn.h"
#include "support/TestApp.h"

namespace Ruridid::Coloring {
namespace {

/// A picture of one pixel for each digit, bottom row first, whose indices 0 and 2 share a colour; the records give
/// each index a square label and a wide one.
struct Page {
    explicit Page(const std::vector<std::string>& rows) {
        RGBAPaletteImage image = Indexed(rows);
        std::vector<RGBAColor> colors = Colors(4);
        // Two indices with one colour make two areas that have to be completed together.
        colors[2] = colors[0];
        // The first image serves for its size alone. This one has the changed palette, so its
        // pixels are written again below.
        image = RGBAPaletteImage(image.Width(), image.Height(), colors);
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                image(x, y) = uint8_t(rows[size_t(y)][size_t(x)] - '0');
        bytes = image.EncodeToRLE(RLEFormat::RLE256);
        // There are four records whatever the rows hold, one for each palette colour, so the
        // digits must stay within 0 to 3.
        for (int id = 0; id < 4; ++id) {
            AreaInfo& info = infos.emplace_back(id, colors[size_t(id)].ToColor());
            info.SetTextBounds({{{{0, 0}, {0, 0}}, 0, {1, 1.5f}}, {{{0, 0}, {1, 0}}, 0, {2, 1.5f}}});
        }
    }

    std::vector<uint8_t> bytes;
    std::vector<AreaInfo> infos;
};

class RuntimeAreasTest : public testing::Test {
protected:
    ColoringRuntimeAreas Loaded(const std::vector<std::string>& rows, std::set<int> ignoredColors = {}) {
        const Page page(rows);
        ColoringRuntimeAreas areas;
        std::map<uint32_t, RGBAColor> ignored;
        // Ignored areas are picked by colour value, not by index. Index 0 therefore covers area 2
        // as well, which has the same colour on the page.
        for (const int index : ignoredColors)
            ignored.emplace(Colors(4)[size_t(index)].Value(), Colors(4)[size_t(index)]);
        areas.SetIgnoreColors(ignored);
        areas.Load(page.bytes, page.infos);
        return areas;
    }

    TestApp app{[](Registry&) {}};
};

TEST_F(RuntimeAreasTest, ATapFindsThePixelUnderItAndNothingOffThePicture) {
    // Four pixels across and two up, at 100 to a unit and centred: x runs from -0.02 to 0.02.
    const ColoringRuntimeAreas areas = Loaded({"0123", "3210"});
    // (0.005 + 0.02) * 100 = 2.5 is column 2 and (0.005 + 0.01) * 100 = 1.5 is row 1, where "3210"
    // has a 1. The upper edges 0.02 and 0.01 are already outside, and -0.0201 must not be cut to
    // column 0.
    const struct {
        Vec2 point;
        int area;
    } cases[] = {
        {{-0.015f, -0.005f}, 0}, {{0.015f, -0.005f}, 3}, {{0.015f, 0.005f}, 0},
        {{0.005f, 0.005f}, 1},   {{0.02f, 0}, -1},       {{0, 0.01f}, -1},
        {{-0.0201f, 0}, -1},     {{0, -0.0101f}, -1},    {{-0.025f, -0.005f}, -1},
    };
    for (const auto& [point, area] : cases)
        EXPECT_EQ(areas.GetAreaId(Vec3(point, 0)), area) << point.x << ", " << point.y;
    // GetAreaId gives -1 off the picture, and GetArea answers that with null; an id past the last
    // area throws instead.
    EXPECT_EQ(areas.GetArea(-1), nullptr);
    EXPECT_THROW(areas.GetArea(4), ArgumentOutOfRangeError);
}

TEST_F(RuntimeAreasTest, AColourIsCompleteOnlyWithAllItsAreasAndIgnoredOnesNeverBlock) {
    ColoringRuntimeAreas areas = Loaded({"0123"}, {3});
    const RGBAColor shared = areas.Areas()[0]->Color();
    EXPECT_THAT(areas.GetColors(), testing::ElementsAre(shared, areas.Areas()[1]->Color()))
        << "in order of first use, each colour once, without the ignored one";
    // With a duration of 0 the fill counts at once, without a frame or a call to UpdateAreas.
    areas.SetFill(0, true, 0);
    EXPECT_FALSE(areas.IsColorComplete(shared));
    areas.SetFill(2, true, 0);
    EXPECT_TRUE(areas.IsColorComplete(shared));
    // Area 3 has not been filled; its colour is complete because it is ignored.
    EXPECT_TRUE(areas.IsColorComplete(areas.Areas()[3]->Color()));
    EXPECT_FALSE(areas.IsComplete());
    areas.SetFill(1, true, 0);
    EXPECT_TRUE(areas.IsComplete());
    EXPECT_TRUE(Loaded({"0123"}, {0, 1, 3}).IsComplete()) << "a picture of ignored colours only";
}

TEST_F(RuntimeAreasTest, AFillFadesInThroughItsPaletteTexel) {
    ColoringRuntimeAreas areas = Loaded({"0123"});
    // The reference is taken once, so the later updates have to write into this same texture.
    const Texture& palette = *areas.PaletteTexture();
    EXPECT_EQ(palette.Pixels().Get(1, 0).a, 0);
    areas.SetFill(1, true, 0.5f);
    app.Run(0.25f);
    areas.UpdateAreas();
    const uint8_t half = palette.Pixels().Get(1, 0).a;
    // Halfway through the fade the alpha is asked only to lie strictly between the ends, so the
    // shape of the curve is left open.
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 255);
    // Were the fade to start from nothing again, the alpha 0.01 seconds later would be below half.
    areas.SetFill(1, true, 0.5f);
    app.Run(0.01f);
    areas.UpdateAreas();
    EXPECT_GE(palette.Pixels().Get(1, 0).a, half) << "a second fill goes on from where the first one was";
    app.Run(1);
    areas.UpdateAreas();
    const Color32 texel = palette.Pixels().Get(1, 0);
    const RGBAColor color = areas.Areas()[1]->Color();
    EXPECT_EQ(texel, (Color32{color.R(), color.G(), color.B(), 255}));
    EXPECT_EQ(palette.Pixels().Get(5, 0).a, 0) << "texels past the areas stay empty";
}

TEST_F(RuntimeAreasTest, AHighlightShowsEveryAreaOfTheColourInAFixedColourIfOneIsSet) {
    ColoringRuntimeAreas areas = Loaded({"0123"});
    // With one argument the call sets the colour that highlights are shown in; the two-argument
    // call below picks which areas to highlight.
    areas.SetHighlightColor(RGBAColor(255, 255, 255, 255));
    areas.UpdateHighlightTexture();
    areas.SetHighlightColor(areas.Areas()[0]->Color(), 0);
    app.Run(0.1f);
    areas.UpdateAreas();
    const Bitmap& pixels = areas.HighlightTexture()->Pixels();
    EXPECT_EQ(pixels.Get(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(pixels.Get(2, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(pixels.Get(1, 0).a, 0);
    std::vector<ColoringRuntimeArea*> highlighted;
    areas.GetHighlightedAreas(areas.Areas()[0]->Color(), highlighted);
    EXPECT_EQ(highlighted.size(), 2u);
    // The vector still holds two areas from the call before, so this also shows that the list is
    // emptied first.
    areas.GetHighlightedAreas(std::nullopt, highlighted);
    EXPECT_TRUE(highlighted.empty());
}

TEST_F(RuntimeAreasTest, AnAreaKnowsItsBoxAndTooFewRecordsFailTheLoad) {
    const ColoringRuntimeAreas areas = Loaded({"0110", "0010", "3333"});
    const auto& box = areas.Areas()[1]->Bounds();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->position, Vec2i(1, 0));
    // Area 1 covers (1, 0), (2, 0) and (2, 1). The size is the last pixel minus the first, so a
    // box two pixels wide has size 1.
    EXPECT_EQ(box->size, Vec2i(1, 1));
    Page page({"0123"});
    // The picture uses index 3, whose record is the one removed.
    page.infos.pop_back();
    ColoringRuntimeAreas broken;
    EXPECT_THROW(broken.Load(page.bytes, page.infos), ContentError);
}

TEST(ChooseTextBounds, TakesTheNearestAspectAndTheLaterOfEqualOnes) {
    const auto rect = [](Vec2 aspect) { return ColoringTextRect({{0, 0}, {1, 1}}, 0, aspect); };
    // The ratios are 1, 2, 2 and 2. A wanted 1 / 1.5 = 0.67 is nearest to the first; a wanted 3 /
    // 1.5 = 2 fits the last three equally, and the last of them wins.
    const std::vector<ColoringTextRect> rects{rect({1, 1}), rect({2, 1}), rect({3, 1.5f}), rect({2, 1})};
    EXPECT_EQ(ColoringRuntimeAreasService::ChooseTextBounds(rects, 1 / 1.5f), &rects[0]) << "А";
    EXPECT_EQ(ColoringRuntimeAreasService::ChooseTextBounds(rects, 3 / 1.5f), &rects[3]) << "ПРИ";
    EXPECT_EQ(ColoringRuntimeAreasService::ChooseTextBounds({}, 1), nullptr);
}

} // namespace
} // namespace Ruridid::Coloring
