/*
 * Follows an indexed picture from its grid of area numbers to what a player sees and taps.
 * SetImage takes the grid with its colours, GetArea turns a point into an area, Palette holds the
 * alpha that hides or shows an area, and TovuColoringSprite joins picture and palette in a loaded
 * page. Index 0 is the background in these tests: a tap finds no area there, and clearing the
 * palette leaves its colour alone.
 */
#include "app/Features.h"
#include "coloring/indexed/TovuColoring.h"
#include "engine/render/Sprite.h"
#include "support/TestApp.h"

namespace Ruridid::Coloring {
namespace {

/// A grid whose pixel (x, y) is index (x + y) % count.
PixelGrid<int> Stripes(int width, int height, int count) {
    PixelGrid<int> grid(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grid(x, y) = (x + y) % count;
    return grid;
}

std::vector<Color> Colours(int count) {
    std::vector<Color> colours;
    // Red steps by one 255th, so even the 256 colours of the largest caller differ from one
    // another and stay within 0 to 1.
    for (int i = 0; i < count; ++i)
        colours.push_back({float(i) / 255, 0.5f, 1, 1});
    return colours;
}

class IndexedColoringTest : public testing::Test {
protected:
    TestApp app{RegisterFeatures};
};

TEST_F(IndexedColoringTest, ATapFindsThePixelUnderItButNotTheBackgroundNorAnythingOffThePicture) {
    TovuColoring coloring;
    PixelGrid<int> grid(512, 512, 1);
    grid(0, 0) = 0;
    grid(511, 511) = 2;
    coloring.SetImage(512, 512, grid, Colours(3));
    EXPECT_EQ(coloring.Pixels()[size_t(511) * 512 + 511], 2) << "rows are stored from the bottom one";
    // 512 pixels at 100 to a unit, centred, run from -2.56 to 2.56. So 2.555 gives (2.555 + 2.56)
    // * 100 = 511.5, pixel 511, and 2.5625 gives 512.25, off the edge. -2.565 gives -0.5, which
    // must not be cut to column 0, where an area lies.
    const struct {
        Vec2 point;
        int area;
    } cases[] = {{{0, 0}, 1},        {{2.555f, 2.555f}, 2},    {{2.5625f, 0}, -1},
                 {{0, 2.5625f}, -1}, {{-2.555f, -2.555f}, -1}, {{-2.565f, 0}, -1},
                 {{0, -2.6f}, -1}};
    for (const auto& [point, area] : cases) {
        const TovuSImpleColoringArea* found = coloring.GetArea(point);
        EXPECT_EQ(found ? found->Id() : -1, area) << point.x << ", " << point.y;
    }
}

TEST_F(IndexedColoringTest, AGridOfMoreColoursThanAByteNamesIsRefusedWhole) {
    TovuColoring coloring;
    coloring.SetImage(4, 2, Stripes(4, 2, 3), Colours(3));
    const auto pixels = coloring.Pixels();
    EXPECT_NO_THROW(coloring.SetImage(2, 2, Stripes(2, 2, 255), Colours(255)));
    coloring.SetImage(4, 2, Stripes(4, 2, 3), Colours(3));
    // x + y is at most 14 here, so the indices in the grid would fit a byte; it is the count of
    // 256 colours that is refused, where 255 passed above.
    EXPECT_THROW(coloring.SetImage(8, 8, Stripes(8, 8, 256), Colours(256)), ArgumentError);
    EXPECT_EQ(coloring.Width(), 4);
    EXPECT_EQ(coloring.Pixels(), pixels);
    EXPECT_EQ(coloring.Areas().size(), 3u) << "the areas still match the grid";
}

TEST_F(IndexedColoringTest, APaletteHidesAllButTheBackgroundUntilEveryAreaIsTapped) {
    Palette palette({{1, 2, 3, 200}, {10, 20, 30, 255}, {40, 50, 60, 255}});
    palette.Clear();
    EXPECT_FALSE(palette.IsFull());
    EXPECT_EQ(palette.GetTexture()->Pixels().Get(0, 0), (Color32{1, 2, 3, 200})) << "the background as it is";
    EXPECT_EQ(palette.GetTexture()->Pixels().Get(1, 0), (Color32{10, 20, 30, 0}));
    // Entry 0 keeps its alpha of 200, so fullness rests on entries 1 and 2 alone.
    palette.SetAlpha(1, 255);
    palette.SetAlpha(2, 255);
    EXPECT_TRUE(palette.IsFull());
    EXPECT_EQ(palette.GetTexture()->Pixels().Get(2, 0), (Color32{40, 50, 60, 255}));
    EXPECT_EQ(palette.GetTexture()->Pixels().Get(3, 0).a, 0) << "texels past the entries stay empty";
    EXPECT_TRUE(Palette({}).IsFull());
    EXPECT_THROW(Palette(std::vector<Color32>(257)), ArgumentOutOfRangeError);
}

TEST_F(IndexedColoringTest, TheSpriteShowsThePictureWithEveryAreaHiddenAndReadsOnlyWholeFiles) {
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    Assets::Current().Provide("indexed/test-stripes.bytes", std::string("\x00\x01\x02\x01", 4));
    Assets::Current().Provide("config/indexed/test-stripes.yaml", R"(type: TovuColoring
_pixels: indexed/test-stripes
_width: 2
_height: 2
_areas: [{_id: 0, _color: "#00000000"}, {_id: 1, _color: red}, {_id: 2, _color: blue}]
)");
    app.Load(R"(
children:
  Page:
    Sprite: {material: {shader: palette}}
    TovuColoringSprite: {_coloring: config/indexed/test-stripes}
)");
    app.Step();
    auto& sprite = app.Get<TovuColoringSprite>("Page");
    EXPECT_EQ(app.Get<Sprite>("Page").image->GetTexture()->Size(), Vec2i(2, 2));
    EXPECT_EQ(app.Get<Sprite>("Page").material->GetTexture("_Palette"), sprite.GetPalette().GetTexture());
    EXPECT_EQ(sprite.GetPalette().Colors()[1].a, 0);
    // On a picture of 2 by 2 this is column (0.005 + 0.01) * 100 = 1.5 and row 0.5, so pixel (1,
    // 0), the second byte of the file, which holds 1.
    const TovuSImpleColoringArea* area = sprite.GetColoring().GetArea({0.005f, -0.005f});
    ASSERT_TRUE(area);
    EXPECT_EQ(area->Id(), 1);

    Assets::Current().Provide("indexed/test-broken.bytes", std::string("\x00\x01\x02", 3));
    Assets::Current().Provide("config/indexed/test-broken.yaml",
                              "type: TovuColoring\n_pixels: indexed/test-broken\n_width: 2\n_height: 2\n");
    EXPECT_THROW(Configs::Load<TovuColoring>("config/indexed/test-broken"), ContentError) << "too few bytes";
}

} // namespace
} // namespace Ruridid::Coloring
