/*
 * Builds canvas trees from scene text and checks where their rectangles end up, both right after a
 * change and after a Step. Places are read on the screen in pixels from the lower left, while
 * sizes are in canvas units; the two agree at 1280 by 720 and part when the canvas is scaled. Most
 * expected numbers follow from the centre of that screen, 640 by 360, plus half sizes, margins and
 * spacing.
 */
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid {
namespace {

class LayoutTest : public testing::Test {
protected:
    // The camera stands away from the origin, so a canvas that failed to follow it would put
    // everything in the wrong place. Doubled braces are for Format and come out single; those
    // inside the argument are left as they are.
    void Load(std::string_view children) {
        app.Load(
            Format("children:\n  Camera: {{at: [3, 1, -10], Camera: {{}}}}\n  Ui:\n    Canvas: {{}}\n    children: {0}",
                   children));
    }
    Vec2 At(std::string_view name) { return OnScreen(app.Object(name)); }
    UiRect& RectOf(std::string_view name) { return app.Get<UiRect>(name); }

    TestApp app{RegisterEngine};
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndTheCamera) {
    Load(R"({
      Corner: {UiRect: {anchor: top-left, pos: [70, -70], size: 100}},
      Plain: {at: [100, 0], Image: {size: [200, 80]}, children: {Badge: {UiRect: top-right}}},
      Group: {children: {Bar: {UiRect: {anchor: stretch-bottom, size: 40, margin: [10, 0, 30, 0], pivot: [0, 0]}}}}})");
    // Corner is 70 from the left and 70 below 720. Plain is centred at 740, 360 and is 200 by 80,
    // so its top right corner is 840, 400. Group has no rectangle, so Bar stretches across the
    // canvas: 1280 less margins of 10 and 30 is 1240.
    EXPECT_THAT(At("Corner"), IsAt(70, 650));
    EXPECT_THAT(At("Badge"), IsAt(840, 400));
    EXPECT_THAT(At("Bar"), IsAt(10, 0));
    EXPECT_THAT(RectOf("Bar").Size(), IsAt(1240, 40));

    app->SetScreenSize({640, 480});
    app.Object("Camera").SetPosition(Vec2(-20, 7));
    app.Step();
    // The smaller of 640/1280 and 480/720 sets the scale, here 0.5, so the canvas measures 1280 by
    // 960 and the 70 of Corner becomes 35 pixels. At 1600 by 720 the scale is 1 and the canvas
    // grows wider instead.
    EXPECT_THAT(RectOf("Ui").Size(), IsAt(1280, 960));
    EXPECT_THAT(At("Corner"), IsAt(35, 445));
    app->SetScreenSize({1600, 720});
    app.Step();
    EXPECT_THAT(RectOf("Bar").Size(), IsAt(1560, 40));
    RectOf("Bar").SetSize({500, 50});
    EXPECT_THAT(RectOf("Bar").Size(), IsAt(500, 50));
}

TEST_F(LayoutTest, MotionAddsToTheLayoutAndReparentingKeepsThePlace) {
    Load(R"({
      Row: {Row: {}, children: {A: {UiRect: {size: 100}}, B: {UiRect: {size: 100}}}},
      Corner: {UiRect: {anchor: top-left, pos: [70, -70], size: 100}}})");
    Tween::MoveLocal(app.Object("B"), Vec2(0, 30), 0.2f);
    Tween::MoveLocal(app.Object("Corner"), Vec2(10, 0), 0.2f);
    app.Run(0.5f);
    // The row puts A at 590 and B at 690, and the tween adds its 30 on top. Measured from the top
    // left of the row, B is at 150 across and 50 - 30 = 20 down.
    EXPECT_THAT(At("B"), IsAt(690, 390));
    EXPECT_THAT(RectOf("B").AnchoredPosition(), IsAt(150, -20));
    EXPECT_THAT(RectOf("Corner").AnchoredPosition(), IsAt(80, -70));

    // Both moves keep the places on screen until the next layout. Then A is alone in the row and
    // shifts by 50 to the middle, taking Corner and B along.
    app.Object("B").SetParent(&app.Object("Corner"));
    app.Object("Corner").SetParent(&app.Object("A"));
    EXPECT_THAT(At("Corner"), IsAt(80, 650));
    app.Step();
    EXPECT_THAT(At("A"), IsAt(640, 360));
    EXPECT_THAT(At("B"), IsAt(740, 390));
    RectOf("Corner").SetAnchoredPosition({0, 0});
    EXPECT_THAT(At("Corner"), IsAt(590, 410));
}

TEST_F(LayoutTest, RowsShareSpareRoomAndGridsWrap) {
    Load(R"({
      Row: {UiRect: {size: [500, 100]}, Row: {spacing: 10, padding: 20, align: top}, children: {
        Back: {UiRect: {anchor: stretch, free: true}},
        Fixed: {Image: {size: [50, 20]}}, Off: {active: false, Image: {size: 50}}, Wide: {UiRect: stretch}}},
      Grid: {UiRect: {size: [250, -1]}, Grid: {cell: 100, spacing: 10, align: left}, repeat: {count: 3}}})");
    EXPECT_THAT(RectOf("Back").Size(), IsAt(500, 100));
    // Inside the padding the row has 460 by 60. Fixed takes 50 and the gap 10, which leaves 400
    // for Wide; when Off joins, it takes another 50 and 10, leaving 340. Back is free and ignores
    // the padding.
    EXPECT_THAT(At("Fixed"), IsAt(435, 380));
    EXPECT_THAT(RectOf("Wide").Size(), IsAt(400, 60));
    // A size of -1 is worked out from the content. Two cells and a gap need 210 of the 250, three
    // would need 320, so the third item wraps and two rows make the height 210.
    EXPECT_THAT(RectOf("Grid").Size(), IsAt(250, 210));
    EXPECT_THAT(At("Item2"), IsAt(675, 415));
    EXPECT_THAT(At("Item3"), IsAt(565, 305));
    app.Object("Off").SetActive(true);
    app.Step();
    EXPECT_THAT(RectOf("Wide").Size(), IsAt(340, 60));
}

TEST_F(LayoutTest, NestedColumnsFitWrappedTextWithinOneFrame) {
    Load(R"({
      Outer: {UiRect: {size: [300, -1]}, Column: {padding: 10}, children: {
        Inner: {UiRect: stretch-x, Column: {}, children: {Words: {UiRect: stretch-x, Text: {text: мама, size: 40}}}},
        Foot: {Image: {size: 30}}}}})");
    // Padding of 20, a foot of 30 and one line of 50 make 100, hence 50 plus 50 for each line
    // below. The single step has to settle the width before the text wraps, and the height after
    // it.
    EXPECT_NEAR(RectOf("Outer").Size().y, 100, 0.5f);
    Text& words = app.Get<Text>("Words");
    words.SetText("мама мыла раму очень долго");
    app.Step();
    const float lines = float(words.Layout().lines.size());
    EXPECT_GT(lines, 1);
    EXPECT_NEAR(RectOf("Outer").Size().y, 50 + lines * 50, 0.5f);
    EXPECT_NEAR(At("Foot").y, 360 - (50 + lines * 50) / 2 + 25, 0.5f);

    // Idle steps must not write transforms again, or everything that watches the version would be
    // made to update in each frame.
    const uint32_t version = app.Object("Words").TransformVersion();
    app.Step(3);
    EXPECT_EQ(app.Object("Words").TransformVersion(), version);
}

TEST_F(LayoutTest, DeepStretchingRectsFollowEachChangeAtOnceAndInTheNextStep) {
    Load(R"({
      Outer: {UiRect: {size: [400, 200]}, children: {
        Mid: {UiRect: {anchor: stretch, margin: 10}, children: {
          Inner: {UiRect: {anchor: stretch, margin: 20}, children: {Dot: {UiRect: {anchor: top-right, size: 10}}}}}}}}})");
    EXPECT_THAT(RectOf("Inner").Size(), IsAt(340, 140));
    EXPECT_THAT(At("Dot"), IsAt(810, 430));

    for (const auto& [outer, margin, inner, dot] : {std::tuple{Vec2(600, 300), 10.f, Vec2(540, 240), Vec2(910, 480)},
                                                    std::tuple{Vec2(600, 300), 50.f, Vec2(460, 160), Vec2(870, 440)},
                                                    std::tuple{Vec2(100, 100), 0.f, Vec2(60, 60), Vec2(670, 390)}}) {
        // These are plain fields, written without a setter, so Size has to notice the change by
        // itself. For the first row, 600 by 300 loses 20 and then 40 on each axis and gives 540 by
        // 240.
        RectOf("Outer").size = outer;
        RectOf("Mid").margin = {margin, margin, margin, margin};
        EXPECT_THAT(RectOf("Inner").Size(), IsAt(inner.x, inner.y)) << "before the step";
        app.Step();
        EXPECT_THAT(RectOf("Inner").Size(), IsAt(inner.x, inner.y));
        EXPECT_THAT(At("Dot"), IsAt(dot.x, dot.y));
    }
}

TEST_F(LayoutTest, ARectangleFollowsARectangleAddedOrTakenBetweenItAndItsParent) {
    Load(R"({
      Box: {UiRect: {size: [400, 200]}, children: {Middle: {children: {Dot: {UiRect: {anchor: top-right, size: 10}}}}}},
      Elsewhere: {UiRect: {size: 50}}})");
    // Middle has no rectangle, so Dot hangs on the corner of Box at 640 + 200, 360 + 100. Once
    // Middle has one of 100 by 50, the corner is 690, 385.
    EXPECT_THAT(At("Dot"), IsAt(840, 460));

    app.Object("Elsewhere").AddChild("New").Add<UiRect>();
    app.Step();
    EXPECT_THAT(At("Dot"), IsAt(840, 460)) << "a change elsewhere changes nothing here";
    UiRect& middle = app.Object("Middle").Add<UiRect>();
    middle.size = {100, 50};
    app.Step();
    EXPECT_THAT(At("Dot"), IsAt(690, 385));
    middle.Destroy();
    app.Step(2);
    EXPECT_THAT(At("Dot"), IsAt(840, 460));
    app.Object("Middle").SetParent(&app.Object("Elsewhere"), Keep::LocalPose);
    app.Step();
    EXPECT_THAT(At("Dot"), IsAt(665, 385));
}

TEST_F(LayoutTest, APageThatCannotBeSeenKeepsItsPlacesUntilItShows) {
    // Makes the same page twice under different names: a hidden one, and a visible twin that shows
    // where the hidden pieces belong once they appear.
    const auto page = [](std::string_view alpha, std::string_view prefix) {
        return Format(R"({{AlphaGroup: {0}, UiRect: {{size: [400, 200]}}, children: {{
          Row: {{Row: {{}}, UiRect: {{anchor: stretch}}, children: {{{1}A: {{UiRect: {{size: 100}}}}, {1}B: {{UiRect: {{size: 100}}}}}}}},
          {1}Dot: {{UiRect: {{anchor: top-right, size: 10}}}}}}}})",
                      alpha, prefix);
    };
    Load(Format(R"({{Page: {0}, Seen: {1},
      Off: {{Canvas: {{enabled: false}}, children: {{Corner: {{UiRect: {{anchor: top-left, size: 10}}}}}}}}}})",
                page("0", ""), page("1", "Seen")));
    const Vec2 dot = At("Dot"), b = At("B"), corner = At("Corner");
    for (const std::string_view name : {"Page", "Seen"})
        RectOf(name).size = {600, 300};
    RectOf("A").size = RectOf("SeenA").size = {300, 100};
    RectOf("Corner").anchor = {{1, 1}, {1, 1}};
    app.Step();
    EXPECT_EQ(At("Dot"), dot);
    EXPECT_EQ(At("B"), b);
    EXPECT_EQ(At("Corner"), corner);
    EXPECT_THAT(At("SeenDot"), IsAt(940, 510));
    EXPECT_NE(At("SeenB"), b);

    // It takes its places in the frame in which it starts to show, before that frame is drawn.
    app.Get<AlphaGroup>("Page").alpha = 0.01f;
    app.Step();
    EXPECT_EQ(At("Dot"), At("SeenDot"));
    EXPECT_EQ(At("B"), At("SeenB"));
    // Corner still waits, as its canvas is disabled. Rebuild lays it out regardless and brings it
    // to the top right of the canvas.
    EXPECT_EQ(At("Corner"), corner);
    UiLayout::Rebuild(app.Object("Off"));
    EXPECT_THAT(At("Corner"), IsAt(1280, 720));

    // A group that comes or goes above some pieces rules them from then on, and the others keep their gates.
    AlphaGroup& rowGroup = app.Object("SeenA").Parent()->Add<AlphaGroup>();
    rowGroup.alpha = 0;
    app.Step();
    const Vec2 hiddenA = At("SeenA"), hiddenB = At("SeenB");
    RectOf("SeenA").size = {100, 100};
    RectOf("SeenA").pivot = {0, 0};
    RectOf("Seen").size = {400, 200};
    app.Step();
    // The group on the row holds back just A and B. Dot is outside it and follows the page back to
    // 400 by 200.
    EXPECT_EQ(At("SeenA"), hiddenA);
    EXPECT_EQ(At("SeenB"), hiddenB);
    EXPECT_THAT(At("SeenDot"), IsAt(840, 460));
    rowGroup.DestroyImmediately();
    app.Step();
    EXPECT_NE(At("SeenA"), hiddenA);
    EXPECT_NE(At("SeenB"), hiddenB);
}

} // namespace
} // namespace Ruridid
