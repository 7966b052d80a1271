#include "engine/render/StillLayers.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/TestApp.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

#include <optional>

namespace Ruridid {
namespace {

using testing::IsEmpty;

/// A unit is 36 pixels, and the world's origin is the screen's middle, (320, 180).
const View kView({0, 0, -10}, Quat(1, 0, 0, 0), {}, {640, 360});
const Vec2i kScreenSize{640, 360};

struct Square {
    Vec2 at;
    float side = 1;
    DrawList::MaskUse mask = DrawList::MaskUse::None;
    /// Drawn with the texture of the square before, and so in its batch.
    bool likeTheLast = false;
    bool opaque = false;
    /// Drawn with the texture of the square at this place in the list, when not that of its own place.
    std::optional<size_t> texture;
};

/// Each square is a batch of its own, in a texture of its own, unless it is like the last.
class Frames {
public:
    const std::vector<StillLayers::Region>& Next(const std::vector<Square>& squares) {
        while (_textures.size() < squares.size())
            _textures.push_back(std::make_shared<Texture>(Bitmap(1, 1)));
        _list.Reset(kView);
        for (size_t i = 0; i < squares.size(); ++i) {
            // An opaque square is a flat colour, which covers what lies beneath it.
            const DrawList::Style style{.maskUse = squares[i].mask};
            _list.Begin(Mat4(1), nullptr, {1, 1, 1, squares[i].opaque ? 1 : 0.5f}, 1, &style);
            _list.SetTexture(
                squares[i].opaque
                    ? nullptr
                    : _textures[squares[i].texture.value_or(squares[i].likeTheLast && i > 0 ? i - 1 : i)].get());
            const Rect rect = Rect::FromCenter(squares[i].at, Vec2(squares[i].side));
            _list.AddQuad({Vertex{{rect.min, 0}, {0, 0}}, Vertex{{rect.max.x, rect.min.y, 0}, {1, 0}},
                           Vertex{{rect.max, 0}, {1, 1}}, Vertex{{rect.min.x, rect.max.y, 0}, {0, 1}}});
        }
        _changes.Compare(_list, 1, {});
        return _still.Plan(_changes, _list.Batches(), kScreenSize);
    }

    size_t Batches() const { return _list.Batches().size(); }
    StillLayers& Still() { return _still; }

private:
    std::vector<std::shared_ptr<Texture>> _textures;
    DrawList _list{kView};
    ChangedAreas _changes;
    StillLayers _still;
};

/// The pixels of a square about a point.
PixelBox PixelsOf(Vec2 at, float side = 1) {
    const Vec2 middle = Vec2(320, 180) + at * 36.f;
    return {Vec2i(middle - (side * 18 - 2)), Vec2i(middle + (side * 18 - 2))};
}

/// Each pixel that changed is drawn again, from the batch that is kept below, or from the first.
void ExpectDrawn(const std::vector<StillLayers::Region>& regions, const PixelBox& changed, uint32_t from, bool keep) {
    int64_t covered = 0;
    for (const StillLayers::Region& region : regions) {
        if (!region.box.Overlaps(changed))
            continue;
        covered += region.box.Overlap(changed).Area();
        EXPECT_EQ(region.from, from);
        EXPECT_EQ(region.keep, keep);
        EXPECT_EQ(region.tiles.Overlap(region.box), region.box);
    }
    EXPECT_EQ(covered, changed.Area());
}

TEST(StillLayersTest, KeepsWhatLiesUnderAMotionUntilItChanges) {
    Frames frames;
    const Square sky{{0, 0}, 30}, hill{{2, -2}, 6}, cloud{{-5, 3}, 2};
    std::vector<Square> scene{sky, hill, {{1, -1}}, cloud};
    const auto drawnWhole = frames.Next(scene);
    ASSERT_EQ(drawnWhole.size(), 1u);
    EXPECT_EQ(drawnWhole[0].from, 0u) << "the first frame keeps nothing";
    EXPECT_FALSE(drawnWhole[0].keep);
    EXPECT_THAT(frames.Next(scene), IsEmpty());

    // The ball, the third batch, bounces over the sky and the hill.
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        scene[2].at.y = -1 + 0.1f * float(step);
        ExpectDrawn(frames.Next(scene), PixelsOf(scene[2].at), 2, step == 1);
    }

    // The hill under it changes: what was kept is kept anew.
    scene[1].at.x += 0.05f;
    scene[2].at.y += 0.1f;
    ExpectDrawn(frames.Next(scene), PixelsOf(scene[2].at), 1, true);
    scene[2].at.y += 0.1f;
    ExpectDrawn(frames.Next(scene), PixelsOf(scene[2].at), 1, false);

    // Once the hill has been still for a while, the tiles keep it again.
    for (int step = 2; step < StillLayers::kFramesBeforeRising; ++step) {
        scene[2].at.x += 0.001f;
        ExpectDrawn(frames.Next(scene), PixelsOf(scene[2].at), 1, false);
    }
    scene[2].at.x += 0.001f;
    ExpectDrawn(frames.Next(scene), PixelsOf(scene[2].at), 2, true);

    // The cloud over it is taken away. The tiles where it was keep the sky, all that lies there, and are cut just
    // above it: the batches between draw nothing in them.
    scene.pop_back();
    ExpectDrawn(frames.Next(scene), PixelsOf(cloud.at, 2), 1, true);

    frames.Still().Forget();
    scene[2].at.y += 0.1f;
    ExpectDrawn(frames.Next(scene), PixelsOf(scene[2].at), 2, true);
}

TEST(StillLayersTest, AKeepingThatChangesBeforeItIsUsedIsNotTriedTwiceInARow) {
    Frames frames;
    std::vector<Square> scene{{{0, 0}, 30}, {{1, -1}}, {{1, -1}}};
    frames.Next(scene);
    // The upper ball moves, then the lower one in every frame.
    scene[2].at.x += 0.01f;
    ExpectDrawn(frames.Next(scene), PixelsOf(scene[2].at), 2, true);
    const std::pair<uint32_t, bool> drawn[] = {{0, false}, {1, true}, {1, false}};
    for (const auto& [from, keep] : drawn) {
        scene[1].at.x += 0.01f;
        ExpectDrawn(frames.Next(scene), PixelsOf(scene[1].at), from, keep);
    }
}

TEST(StillLayersTest, ASquareThatGoesLowInTheListLeavesTheTilesElsewhereKept) {
    Frames frames;
    const Square sky{{0, 0}, 30}, star{{-7, 3}}, hill{{2, -2}, 6, {}, false, false, 2},
        ball{{1, -1}, 1, {}, false, false, 3};
    std::vector<Square> scene{sky, star, hill, ball};
    frames.Next(scene);
    scene[3].at.x += 0.02f;
    ExpectDrawn(frames.Next(scene), PixelsOf(scene[3].at), 3, true);

    // The star far from the ball goes out, which moves the hill and the ball a batch down.
    scene.erase(scene.begin() + 1);
    scene[2].at.x += 0.02f;
    const auto gone = frames.Next(scene);
    ExpectDrawn(gone, PixelsOf(scene[2].at), 2, false);
    ExpectDrawn(gone, PixelsOf(star.at), 1, true);

    // Where the hill and the ball under the tiles' cut are now one batch, the tiles are kept anew below them.
    scene[2].texture = 2;
    scene[2].at.x += 0.02f;
    const auto joined = frames.Next(scene);
    ASSERT_EQ(frames.Batches(), 2u);
    ExpectDrawn(joined, PixelsOf(scene[2].at), 1, true);
}

TEST(StillLayersTest, TwoMotionsInOneRunOfTilesAreDrawnApart) {
    Frames frames;
    // Two balls of one batch, in two tiles side by side, with the sky between them.
    std::vector<Square> scene{{{0, 0}, 30}, {{-1.5f, 0}, 0.5f}, {{1.5f, 0}, 0.5f, DrawList::MaskUse::None, true}};
    frames.Next(scene);
    ASSERT_EQ(frames.Batches(), 2u);
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        for (size_t i : {1u, 2u})
            scene[i].at.y += 0.05f;
        const std::vector<StillLayers::Region>& regions = frames.Next(scene);
        for (size_t i : {1u, 2u})
            ExpectDrawn(regions, PixelsOf(scene[i].at, 0.5f), 1, step == 1);
        for (const StillLayers::Region& region : regions)
            EXPECT_FALSE(region.box.Overlaps(PixelsOf(scene[1].at, 0.5f)) &&
                         region.box.Overlaps(PixelsOf(scene[2].at, 0.5f)))
                << "what lies between them is drawn again";
    }
}

TEST(StillLayersTest, ThePartsOfAPageThatChangeOverAStillBackdropAreCutAlike) {
    Frames frames;
    // Three parts of a page, each a batch of its own and far from the others, over the sky.
    std::vector<Square> scene{{{0, 0}, 30}, {{-6, 2}}, {{0, -2}}, {{6, 2}}};
    frames.Next(scene);
    for (size_t part = 1; part < scene.size(); ++part)
        scene[part].at.x += 0.02f;
    // Each part's tiles hold the sky alone, whatever the batch of the part that lies in them.
    const auto& regions = frames.Next(scene);
    for (size_t part = 1; part < scene.size(); ++part) {
        SCOPED_TRACE(part);
        ExpectDrawn(regions, PixelsOf(scene[part].at), 1, true);
    }
}

TEST(StillLayersTest, ATileCutAsHighAsItCanBeIsNotKeptAgain) {
    Frames frames;
    // The star lies far from the ball, between it and the sky in the list.
    std::vector<Square> scene{{{0, 0}, 30}, {{-7, 3}}, {{1, -1}}};
    frames.Next(scene);
    scene[2].at.x += 0.001f;
    const auto& first = frames.Next(scene);
    ASSERT_FALSE(first.empty());
    const uint32_t cut = first[0].from;
    ExpectDrawn(first, PixelsOf(scene[2].at), cut, true);
    // It keeps all that lies under the ball, however long the ball moves over it.
    for (int step = 2; step <= 3 * StillLayers::kFramesBeforeRising; ++step) {
        SCOPED_TRACE(step);
        scene[2].at.x += 0.001f;
        ExpectDrawn(frames.Next(scene), PixelsOf(scene[2].at), cut, false);
    }
}

TEST(StillLayersTest, WhatAnOpaqueKeptLayerHidesMayChangeUnderAMotionOverIt) {
    // A big square that moves in every frame, the part of it behind the wall as well, and a ball over the wall.
    const Square sky{{0, 0}, 30}, big{{3, 0}, 10}, ball{{3, 0}};
    const std::pair<const char*, std::vector<Square>> walls[] = {
        {"one wall", {{{3, 0}, 6, {}, false, true}}},
        // Drawn in one batch, met by the ball where they meet.
        {"two walls side by side", {{{0, 0}, 6, {}, false, true}, {{6, 0}, 6, {}, false, true}}},
    };
    for (const auto& [name, wall] : walls) {
        SCOPED_TRACE(name);
        Frames frames;
        std::vector<Square> scene{sky, big};
        scene.insert(scene.end(), wall.begin(), wall.end());
        scene.push_back(ball);
        frames.Next(scene);
        ASSERT_EQ(frames.Batches(), 4u);
        for (int step = 1; step <= 4; ++step) {
            SCOPED_TRACE(step);
            scene[1].at.y += 0.01f;
            scene.back().at.x += 0.01f;
            ExpectDrawn(frames.Next(scene), PixelsOf(scene.back().at), 3, step == 1);
        }
    }
}

TEST(StillLayersTest, NeverCutsBetweenAMaskAndWhatItMasks) {
    using enum DrawList::MaskUse;
    Frames frames;
    std::vector<Square> scene{
        {{0, 0}, 30}, {{0, 0}, 2, Write}, {{0, 0}, 2, Write}, {{0, 0}, 3, Inside}, {{0, 0}, 3, Outside}};
    frames.Next(scene);
    ASSERT_EQ(frames.Batches(), scene.size());
    for (const size_t moving : {2u, 3u, 4u}) {
        SCOPED_TRACE(moving);
        scene[moving].at.x += 0.1f;
        ExpectDrawn(frames.Next(scene), PixelsOf(scene[moving].at, scene[moving].side), 1, moving == 2);
        scene[moving].at.x -= 0.1f;
        frames.Next(scene);
    }
}

TEST(StillLayersTest, WhenMostOfTheScreenChangesTheTilesThatNoChangeMeetsAreLeftAsTheyAre) {
    Frames frames;
    // A square over the left part of the screen and a ball beside it, which together change most of it.
    std::vector<Square> scene{{{0, 0}, 30}, {{-3.64f, 0}, 10.5f}, {{2, 0}, 3}, {{7, 3}}};
    frames.Next(scene);
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        scene[1].at.y += 0.05f;
        scene[2].at.y -= 0.05f;
        const std::vector<StillLayers::Region>& regions = frames.Next(scene);
        int64_t drawn = 0;
        for (const StillLayers::Region& region : regions)
            drawn += region.box.Area();
        EXPECT_GT(drawn, kScreenSize.x * kScreenSize.y * 6 / 10);
        for (const size_t moved : {1u, 2u}) {
            const PixelBox pixels = PixelsOf(scene[moved].at, scene[moved].side).Overlap({{0, 0}, kScreenSize});
            int64_t covered = 0;
            for (const StillLayers::Region& region : regions)
                covered += region.box.Overlap(pixels).Area();
            EXPECT_EQ(covered, pixels.Area()) << moved;
        }
        for (const Vec2& still : {Vec2(7, 3), Vec2(7, -3), Vec2(5.5f, 0)})
            EXPECT_FALSE(std::ranges::any_of(
                regions, [&](const StillLayers::Region& region) { return region.box.Overlaps(PixelsOf(still)); }))
                << still.x << ", " << still.y;
    }
}

/// However long the motion runs over what is kept, and whatever changes beneath, within or over it, what is left on the
/// screen is what drawing the frame whole would give.
TEST(StillLayersTest, FramesDrawnOverKeptLayersLookAsIfDrawnWhole) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    const auto filled = [](int side, Color32 color) {
        Bitmap pixels(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                pixels.Set(x, y, color);
        return pixels;
    };
    ProvidePicture("square", filled(4, {255, 255, 255, 255}), {{"size", "144,144"}});
    ProvidePicture("wall", filled(400, {0, 160, 0, 255}), {{"size", "400,400"}});
    const auto move = [&](const char* name, Vec2 by) {
        return [&app, name, by] {
            SceneObject& object = app.Object(name);
            object.SetPosition(object.Position() + Vec3(by, 0));
        };
    };
    const auto ball = move("Ball", {0.07f, 0.05f});
    const auto cloud = move("Cloud", {-0.05f, 0.03f});
    const auto apart = [&] {
        ball();
        move("Cake", {-0.05f, 0})();
    };
    const auto thicken = [&] {
        ball();
        app.Get<Sprite>("Veil").color.a += 0.05f;
    };
    const std::pair<const char*, std::vector<std::function<void()>>> sequences[] = {
        {"the ball keeps moving", {ball, ball, ball, ball}},
        {"what is under the ball changes", {ball, ball, [&] { app.Get<Sprite>("Hill").color.g = 0.5f; }, ball, ball}},
        {"the wall moves off what it hid", {move("Ball", {3, 1.5f}), ball, ball, move("Wall", {4, 0}), ball, ball}},
        {"the ball goes under the hill", {ball, ball, [&] { app.Get<Sprite>("Ball").order = -1; }, ball}},
        {"the bite moves", {move("Bite", {0.1f, 0}), move("Bite", {0.1f, 0}), ball, move("Bite", {0, 0.1f})}},
        {"the veil thickens as the ball moves",
         {ball, ball, [&] { app.Get<Sprite>("Veil").color.a = 0.4f; }, ball, ball}},
        {"the cloud goes", {ball, ball, [&] { app.Object("Cloud").SetActive(false); }, ball}},
        {"a batch low in the list goes and comes back far from the ball",
         [&] {
             const auto show = [&](bool shown) {
                 return [&app, shown] {
                     app.Object("Hill").SetActive(shown), app.Object("Under").SetActive(shown);
                     app.Object("Ball").SetPosition(app.Object("Ball").Position() + Vec3(0.07f, 0.05f, 0));
                 };
             };
             return std::vector<std::function<void()>>{
                 move("Ball", {3, 2.5f}), ball, ball, show(false), ball, ball, show(true), ball, ball};
         }()},
        {"the ball and the cloud move side by side",
         {move("Cloud", {1.6f, 0.5f}), ball, [&] { ball(), cloud(); }, [&] { ball(), cloud(); }, cloud}},
        {"what the wall hides changes under the ball",
         {move("Ball", {3, 1.5f}), move("Under", {0.05f, 0}), move("Under", {0.05f, 0}), move("Under", {0, 0.05f}),
          ball}},
        {"the veil thickens while the ball moves away from the cloud",
         {move("Ball", {3, 1.5f}), ball, thicken, thicken, thicken}},
        {"two motions far apart under the veil", {move("Ball", {3, 1.5f}), apart, apart, apart}},
        {"a darkness with a hole over two motions far apart, and the veil thickening over it",
         {[&] { app.Object("Cake").SetActive(false), app.Object("Dusk").SetActive(true); }, move("Ball", {3, 1.5f}),
          [&] { ball(), cloud(); }, move("Hole", {0.1f, 0.05f}), [&] { ball(), cloud(); }, thicken, thicken}},
        {"most of the screen moves beside what stays",
         {[&] { app.Object("Field").SetActive(true); }, move("Field", {0, 0.05f}), [&] { ball(), cloud(); },
          move("Field", {0.05f, 0}), move("Field", {0, -0.05f})}},
        {"two masks, each over its own motion",
         {[&] { app.Object("Dusk").SetActive(true); }, apart, apart, move("Hole", {0.1f, 0}), apart}},
        {"four masks, more than are written once for the frame",
         {[&] {
              for (const char* name : {"Dusk", "Pie", "Tart"})
                  app.Object(name).SetActive(true);
          },
          apart, apart, move("Hole", {0.1f, 0}), [&] { apart(), move("Pie", {0.05f, 0})(); }, apart}},
        {"what a mask cuts lies over a motion that it does not cut, while another mask was painted last",
         [&] {
             std::vector<std::function<void()>> steps{[&] { app.Object("Dusk").SetActive(true); }};
             // Long enough for the tiles under the cream to be kept again from just below it.
             for (int i = 0; i < 40; ++i)
                 steps.push_back([&, i] { app.Get<Sprite>("Cream").color.g = i % 2 ? 0.5f : 0.8f; });
             return steps;
         }()},
    };
    for (const auto& [name, steps] : sequences) {
        SCOPED_TRACE(name);
        app.Load(R"(
Camera: {background: '#000'}
children:
  Sky: {Backdrop: {colors: ['#36c', '#fff']}}
  Hill: {at: [0, -2], Sprite: {image: square, size: [8, 3], color: ['#6a4', 0.8]}}
  Under: {at: [3, 0], Sprite: {image: square, color: '#f80'}}
  Wall: {at: [3, 0], Sprite: {image: wall, size: [6, 6]}}
  Ball: {at: [0, -2], Sprite: {image: square, color: ['#f0f', 0.7], size: [1.5, 1.5]}}
  Cloud: {at: [0.5, -1.5], Sprite: {image: square, size: [2, 1], color: ['#fff', 0.6]}}
  Cake:
    at: [-6, -2]
    SortingGroup: {}
    Sprite: {image: square, size: [3, 2], color: '#0ff', masking: outside}
    children:
      Bite: {at: [-1, 0], SpriteMask: {image: square, size: [1, 1]}}
      Cream: {at: [0, 0.5], Sprite: {image: square, size: [2, 0.5], color: '#fff'}}
      Top: {at: [-1, 0], Sprite: {image: square, size: [1.5, 1.5], color: '#f00', masking: outside}}
  Pie:
    active: false
    at: [5, 2]
    SortingGroup: {}
    Sprite: {image: square, size: [2, 2], color: '#fc0', masking: inside}
    children: {Slice: {at: [0.5, 0], SpriteMask: {image: square, size: [1, 1.5]}}}
  Tart:
    active: false
    at: [-4, 3]
    SortingGroup: {}
    Sprite: {image: square, size: [2, 2], color: '#c0f', masking: outside}
    children: {Crumb: {at: [0, 0.5], SpriteMask: {image: square, size: [1, 1]}}}
  Dusk:
    active: false
    SortingGroup: {layer: overlay}
    Sprite: {image: square, size: [30, 20], color: ['#002', 0.6], masking: outside}
    children: {Hole: {at: [1, -1], SpriteMask: {image: square, size: [2, 2]}}}
  Field: {active: false, at: [-1.78, 0], Sprite: {image: square, size: [14.2, 11], color: ['#c8f', 0.5]}}
  Veil: {Sprite: {image: square, size: [30, 20], color: ['#000', 0.2], layer: overlay}})");
        std::optional<TestScreen> screen(std::in_place);
        screen->Draw();
        for (const auto& step : steps) {
            step();
            app.Step();
            screen->Draw();
        }
        const Bitmap inParts = screen->Draw();
        screen.reset();
        screen.emplace();
        const Bitmap whole = screen->Draw();
        ASSERT_EQ(inParts.Size(), whole.Size());
        EXPECT_EQ(DifferingPixels(inParts, whole), 0);
    }
}

} // namespace
} // namespace Ruridid
