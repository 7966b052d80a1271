/*
 * Checks the shell's scene helpers in two ways. The scroll mover is driven by hand, with pointer
 * positions and frame times fed straight in, so that its numbers can be predicted. The other
 * helpers sit in small YAML scenes, where the app's frames and input drive them.
 */
#include "shell/ui/SceneUtilities.h"

#include "shell/Shell.h"
#include "shell/ui/ScrollRect2D.h"
#include "shell/ui/Transliteration.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid {
namespace {

constexpr float kFrame = 1.f / 60;

class ScrollMoverTest : public testing::Test {
protected:
    ScrollMoverTest() {
        content.size = {0, 1000};
        mover.Init(content, Rect::FromCenter({}, {0, 400}));
    }

    /// Releases a drag that moves at 10 units a second.
    void Fling() {
        mover.Down(0);
        mover.Move(10 * kFrame);
        mover.Update(kFrame);
        mover.Up(0);
    }
    float Glide(int frames) {
        const float start = mover.ScrollPosition();
        for (int i = 0; i < frames; ++i)
            mover.Update(kFrame);
        return mover.ScrollPosition() - start;
    }

    TestApp app{RegisterShell};
    UiRect& content = SceneObject::Create("Content").Add<UiRect>();
    ScrollMover mover{MoverType::Vertical};
};

TEST_F(ScrollMoverTest, BoundsKeepTheContentOverOrInsideTheViewport) {
    // Content of 1000 in a viewport of 400 may move (1000 - 400) / 2 = 300 either way. Shorter
    // content has a single resting place set by the pivot. The last row expects the -100 of the
    // row before it, so the order of the rows matters.
    const struct {
        float height, viewportPivot, min, max;
    } cases[] = {
        {1000, 0.5f, -300, 300}, {200, 0.5f, 0, 0}, {200, 0, 100, 100}, {200, 1, -100, -100}, {0, 0, -100, -100}};
    for (const auto& [height, viewportPivot, min, max] : cases) {
        content.size.y = height;
        mover.Init(content, Rect::FromCenter({}, {0, 400}), Vec2(viewportPivot));
        EXPECT_THAT(Vec2(mover.Min(), mover.Max()), IsAt(min, max)) << height << ", " << viewportPivot;
    }
}

TEST_F(ScrollMoverTest, GlidesAfterAFlingAndSpringsBackFromBeyondTheEnd) {
    Fling();
    EXPECT_NEAR(Glide(600), 4.9f, 0.05f);
    // The position is held at the end, 300, and a pull of 40 beyond it shows as only 10, hence
    // 310.
    mover.SetPosition(999);
    mover.Down(0);
    mover.Move(40);
    Glide(1);
    EXPECT_FLOAT_EQ(mover.ScrollPosition(), 310);
    mover.Up(0);
    Glide(30);
    EXPECT_NEAR(mover.ScrollPosition(), 300, 0.01f);
}

TEST_F(ScrollMoverTest, NeitherAStoppedMoveNorStoppedTimeSpoilsInertia) {
    Tween::Sequence().Join(mover.MoveToTarget(200, 1, Ease::Linear));
    app.Run(0.5f);
    Fling();
    const float caught = mover.ScrollPosition();
    // These frames would advance a tween that was still alive, so an unchanged position shows that
    // the press stopped it.
    app.Run(1);
    EXPECT_EQ(mover.ScrollPosition(), caught);
    EXPECT_NEAR(Glide(600), 4.9f, 0.05f);

    mover.Down(0);
    mover.Move(3);
    // Dividing a move of 3 by a frame time of zero would give an endless speed; the release must
    // not glide.
    mover.Update(0);
    mover.Up(0);
    EXPECT_NEAR(Glide(10), 0, 0.01f);
}

class SceneUtilitiesTest : public testing::Test {
protected:
    TestApp app{RegisterShell};
    Input& input = Input::Current();
};

TEST_F(SceneUtilitiesTest, AWorldScrollViewIsDraggedFromThePressAndMovedToElements) {
    app.Load(R"(children:
  Camera: {at: [0, 0, -10], Camera: {}, PhysicsRaycaster: {}}
  View:
    UiRect: {size: 4}
    BoxCollider: {size: 4}
    ScrollRect2D: {_viewport: ., _content: Content, _collider: .}
    children:
      Content: {UiRect: {size: [9, 20]}, children: {Near: {at: [0, -3], UiRect: {size: [1, 6]}}, Far: {at: [0, -50]}}})");
    auto& scroll = app.Get<ScrollRect2D>("View");
    const SceneObject& content = app.Object("Content");
    // At 72 pixels to a unit the drag goes 1 right and 2 up, and only the vertical part moves the
    // content.
    input.PointerDown(0, {640, 360});
    input.PointerMove(0, {712, 504});
    app.Step(2);
    input.PointerUp(0, {712, 504});
    app.Step(10);
    EXPECT_THAT(content.LocalPosition(), IsAt(0, 2));

    scroll.MoveToTarget(1, 0.2f, Ease::Linear);
    app.Run(0.5f);
    EXPECT_THAT(content.LocalPosition(), IsAt(0, 8));
    scroll.MoveToTarget(2, 0.2f, Ease::Linear);
    // This must end the move just started. Near spans -6 to 0 in the content, so at 2 its top edge
    // meets the top of the 4 unit view.
    scroll.SetPosition(app.Get<UiRect>("Near"));
    app.Run(0.5f);
    EXPECT_THAT(content.LocalPosition(), IsAt(0, 2));

    input.PointerDown(0, {640, 360});
    // Twenty pixels are under 0.3 units, so getting from 2 past 4 takes the glide after release.
    input.PointerMove(0, {640, 380});
    app.Step();
    input.PointerUp(0, {640, 380});
    app.Run(0.5f);
    EXPECT_GT(content.LocalPosition().y, 4);
}

TEST_F(SceneUtilitiesTest, TheElementRaycasterReportsWhatLiesUnderItsOwnCollider) {
    app.Load(R"(
PhysicsRaycaster: {}
children:
  Region: {BoxCollider: {size: 1}}
  Area: {BoxCollider: {size: 8}, ElementRaycaster2D: {}})");
    std::vector<std::vector<Ref<Collider>>> found;
    app.Get<ElementRaycaster2D>("Area").onFind +=
        [&](Vec2, const std::vector<Ref<Collider>>& colliders) { found.push_back(colliders); };
    Tap(Vec2(640, 360));
    // This tap misses Region: the find is still reported, empty, without Area's own collider.
    Tap(Vec2(840, 360));
    EXPECT_EQ(found, (decltype(found){{app.Get<Collider>("Region")}, {}}));
}

TEST_F(SceneUtilitiesTest, CamerasFrameByTheScreensShape) {
    app.Load("{Camera: {}, WorldOrthoCameraScale: {}, WorldPerspectiveCameraScale: {}}");
    // The figures run in a straight line from 4:3 to 16:9 and stay put beyond. A ratio of 1.5 is
    // 0.375 of the way, so the size is 10.24 - 0.375 * 2.56 = 9.28.
    const std::pair<Vec2i, Vec2> cases[] = {
        {{800, 600}, {10.24f, -18.75f}}, {{900, 600}, {9.28f, -17.479f}}, {{1200, 600}, {7.68f, -15.36f}}};
    for (const auto& [screen, expected] : cases) {
        app->SetScreenSize(screen);
        app.Step();
        EXPECT_THAT(Vec2(app.Get<Camera>().OrthographicSize(), app.Object(".").Position().z),
                    IsAt(expected.x, expected.y));
    }
}

TEST_F(SceneUtilitiesTest, RandomisersPickAtCreation) {
    app.Load(R"(children:
  One: {RandomChild: {_childs: "*"}, repeat: {count: 5}}
  Bare: {Sprite: {}, RandomSpriteColor: {_colors: []}, RandomChild: {}}
  Picture: {Image: {}, ImageSpriteRandomizer: {_spriteVariants: [ui/star]}})");
    EXPECT_EQ(std::ranges::count_if(app.Object("One").Children(), &SceneObject::IsActive), 1);
    // With no colours to pick from the sprite turns fully transparent, and a RandomChild without
    // children does no harm.
    EXPECT_EQ(app.Get<Sprite>("Bare").color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(app.Get<Image>("Picture").image->Name(), "ui/star.png");
}

TEST(TransliterationTest, SpellsOnlyLowerCaseRussian) {
    EXPECT_EQ(Transliteration::Transliterate("Ёж 2.png"), "Ё_zh 2.png");
    EXPECT_EQ(Transliteration::Transliterate("ёйщъыьэя"), "_yo_y_shch_''_'y_'_'e_ya");
}

} // namespace
} // namespace Ruridid
