/*
 * Loads a red Image inside a clipped window once for each set of fill fields, draws it, and
 * compares four sampled points with a short string of hashes and dots.
 */
#include "engine/Engine.h"
#include "support/TestApp.h"
#include "support/TestScreen.h"

namespace Ruridid {
namespace {

TEST(ImageTest, FillsAndClipsShowTheRightQuarters) {
    TestApp app(RegisterEngine);
    TestScreen screen;
    // Upper right, lower right, lower left, upper left.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"amount: 1", "####"},
        {"amount: 0", "...."},
        {"amount: 0.5", "..##"},
        {"amount: 0.5, reverse: true", "##.."},
        {"amount: 0.5, fill: vertical", ".##."},
        {"amount: 0.7, fill: radial", "###."},
        {"amount: 0.3, fill: radial, reverse: true", "...#"},
    };
    for (const auto& [fields, expected] : cases) {
        app.Load(ReplaceAll(R"(children:
  Ui: {Canvas: {}, children: {Window: {UiRect: {size: 288}, UiClip: {}, children: {
    Picture: {Image: {size: 600, color: "#FF0000", FIELDS}}}}}})",
                            "FIELDS", fields));
        screen.Draw();
        const auto isRed = [&](Vec2 point) { return IsNear(screen.At(point.x, point.y), {255, 0, 0, 255}); };
        std::string seen;
        // The points lie on the diagonals, so a radial fill passes them at 1/8, 3/8, 5/8 and 7/8
        // of a turn: 0.7 covers three, and 0.3 in reverse covers just the upper left.
        for (const Vec2& quarter : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            seen += isRed(quarter) ? '#' : '.';
            // Three times as far out is beyond the 288 window but still on the 600 picture, so red
            // there means the clip let it through.
            EXPECT_FALSE(isRed(quarter * 3.f)) << fields;
        }
        EXPECT_EQ(seen, expected) << fields;
    }
}

} // namespace
} // namespace Ruridid
