/*
 * Draws text on a small screen and compares the pixels with what the layout recorded. Load puts a
 * red label on black paper, Extent finds the bounds of one exact colour in the frame, and OnScreen
 * turns a character's quad into pixels for ExpectNear. The last test asks the glyph atlas
 * directly, without drawing.
 */
#include "engine/Engine.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Text.h"
#include "support/TestApp.h"
#include "support/TestScreen.h"

namespace Ruridid {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

struct TextDrawingTest : testing::Test {
    Text& Load(const std::string& fields) {
        app.Load(R"(children:
          Paper: {Sprite: {image: ui/pixel, size: 40, color: "#000", order: -1}}
          Label: {Text: {color: "#f00", )" +
                 fields + "}}");
        return app.Get<Text>("Label");
    }

    /// Where the pixels of exactly that colour lie.
    std::optional<Rect> Extent(Color32 color) {
        const Bitmap& shot = screen.Draw();
        // Stays empty when no pixel matches. The upper bound is one past the last pixel: a lone
        // match at (5, 7) gives (5, 7) to (6, 8).
        std::optional<Rect> extent;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (shot.Get(x, y) == color)
                    extent = Rect{glm::min(extent ? extent->min : Vec2(x, y), Vec2(x, y)),
                                  glm::max(extent ? extent->max : Vec2(), Vec2(x + 1, y + 1))};
        return extent;
    }

    /// At this screen size a unit is 36 pixels, and a design pixel half of one.
    static Rect OnScreen(const Rect& world) { return {world.min * 36.f + kMiddle, world.max * 36.f + kMiddle}; }

    static void ExpectNear(const std::optional<Rect>& drawn, const Rect& expected) {
        ASSERT_TRUE(drawn);
        EXPECT_LT(glm::distance(drawn->min, expected.min), 2.5f);
        EXPECT_LT(glm::distance(drawn->max, expected.max), 2.5f);
    }

    // Half of the screen size below; the two must change together.
    static constexpr Vec2 kMiddle{320, 180};
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    TestScreen screen;
};

TEST_F(TextDrawingTest, GlyphsAreDrawnUprightWhereTheirRecordsSay) {
    const Text& text = Load("size: 200, text: 'Г<color=#0f0>Н</color>'");
    const Rect first = OnScreen(text.Character(0).quad);
    ExpectNear(Extent(kRed), first);
    ExpectNear(Extent(kGreen), OnScreen(text.Character(1).quad));
    const Bitmap& shot = screen.Draw();
    // OnScreen does not flip y, so a larger y is higher up. Г has its bar at the top right and
    // nothing at the bottom right; upside down, the two would swap.
    EXPECT_EQ(shot.Get(int(first.max.x) - 4, int(first.max.y) - 4), kRed);
    EXPECT_EQ(shot.Get(int(first.max.x) - 4, int(first.min.y) + 4), kBlack);
}

TEST_F(TextDrawingTest, EdgesStaySharpAtAnyScale) {
    Text& text = Load("size: 60, text: I");
    for (float scale : {1.f, 2.3f, 7.f, 20.f}) {
        text.Object().SetLocalScale(scale);
        const Bitmap& shot = screen.Draw();
        int solid = 0, soft = 0;
        // Row 180 crosses the stem at mid-height. At scale 20 it needs at least 40 solid pixels,
        // yet still no more than 4 soft ones.
        for (int x = 0; x < shot.Width(); ++x) {
            const int red = shot.Get(x, 180).r;
            solid += red >= 240;
            soft += red > 15 && red < 240;
        }
        EXPECT_GE(solid, 2 * scale) << scale;
        EXPECT_LE(soft, 4) << scale;
    }
}

TEST_F(TextDrawingTest, OutlineAndShadowLieBehindTheFace) {
    const Text& text =
        Load(R"(size: 200, text: Н, outline: 10, outlineColor: "#0f0", shadow: [400, 0], shadowColor: "#00f")");
    // The outline of 10 design pixels is 5 on the screen, and the shadow's 400 are 200. The
    // outline casts a shadow too, hence the grown size.
    const Rect face = OnScreen(text.Character(0).quad), grown{face.min - 5.f, face.max + 5.f};
    ExpectNear(Extent(kRed), face);
    ExpectNear(Extent(kGreen), grown);
    ExpectNear(Extent(kBlue), {grown.min + Vec2(200, 0), grown.max + Vec2(200, 0)});
}

TEST_F(TextDrawingTest, EffectsChangeSingleCharactersAndFadingTakesPicturesToo) {
    Text& text = Load("size: 120, text: 'НН<sprite=0>', sprites: [ui/pixel]");
    text.Effect(0).alpha = 0;
    text.Effect(1) = {.color = kBlue.ToColor(), .offset = {0, 100}, .scale = Vec2(2)};
    // The quad leaves the effect out, so the shift of 100 design pixels, 50 on the screen, and the
    // doubling about the centre are added below.
    const Rect second = OnScreen(text.Character(1).quad);
    EXPECT_FALSE(Extent(kRed));
    ExpectNear(Extent(kBlue), Rect::FromCenter(second.Center() + Vec2(0, 50), second.Size() * 2.f));

    const Vec2i picture = OnScreen(text.Character(2).quad).Center();
    // Red from the label would leave the picture's green at 0. It takes the alpha alone, and half
    // of 255 over black is about 128.
    text.color.a = 0.5f;
    EXPECT_NEAR(screen.Draw().Get(picture.x, picture.y).g, 128, 2);
}

TEST(GlyphAtlas, ReusesGlyphsAndForgetsThemOnceItIsFull) {
    TestApp app(RegisterEngine);
    const Font font(Assets::Current().Get("fonts/andika-bold.ttf").path);
    GlyphAtlas atlas;
    const std::vector<ShapedGlyph> glyphs = font.Shape(U"ЖШЩЮМФДЫ");
    EXPECT_EQ(&atlas.Find(font, glyphs[0].id, 200, 0), &atlas.Find(font, glyphs[0].id, 210, 0));
    for (const ShapedGlyph& glyph : glyphs)
        EXPECT_TRUE(atlas.Find(font, glyph.id, 1e6f, 0.1f).texture);
    atlas.Trim();
    EXPECT_EQ(atlas.PageCount(), 0u);
}

} // namespace
} // namespace Ruridid
