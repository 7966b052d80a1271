#include "engine/render/PixelSteps.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "support/TestApp.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

#include <optional>

namespace Ruridid {
namespace {

/// A unit is 36 pixels, and the world's origin is the screen's middle, (320, 180).
const View kView({0, 0, -10}, Quat(1, 0, 0, 0), {}, {640, 360});
constexpr float kPixel = 1.f / 36;

struct Square {
    /// In pixels from the middle of the screen.
    Vec2 at;
    Color color{1, 1, 1, 0.5f};
    DrawList::MaskUse mask = DrawList::MaskUse::None;
};

/// Frames of a list whose shares are squares, each drawn by an owner of its own, held and compared as the painter does.
class Frames {
public:
    void Next(const std::vector<Square>& squares, uint64_t whole = 1) {
        _list.Reset(kView);
        for (size_t i = 0; i < squares.size(); ++i) {
            const DrawList::Style style{.maskUse = squares[i].mask};
            _list.Begin(Mat4(1), nullptr, squares[i].color, 1, &style, &_owners[i]);
            const Rect rect = Rect::FromCenter(squares[i].at * kPixel, Vec2(2));
            _list.AddQuad({Vertex{{rect.min, 0}, {0, 0}}, Vertex{{rect.max.x, rect.min.y, 0}, {1, 0}},
                           Vertex{{rect.max, 0}, {1, 1}}, Vertex{{rect.min.x, rect.max.y, 0}, {0, 1}}});
        }
        _steps.Hold(_list, whole, {});
        _changes.Compare(_list, whole, {});
    }

    /// Where the share's lower left corner is drawn, in pixels from the middle of the screen.
    Vec2 DrawnAt(size_t share) const {
        return (Vec2(_list.Vertices()[_list.FirstVertices()[share]].position) + 1.f) / kPixel;
    }
    bool Drawn() const { return !_changes.Boxes().empty(); }

private:
    std::array<int, 4> _owners{};
    DrawList _list{kView};
    PixelSteps _steps;
    ChangedAreas _changes;
};

TEST(PixelStepsTest, ASlowMotionStepsAPixelAtATimeAndComesToRestExactlyWhereItIs) {
    struct Case {
        const char* name;
        Vec2 at;
        /// Where it must be drawn, and whether the frame draws anything at all.
        Vec2 drawnAt;
        bool drawn;
        float alpha = 0.5f;
        uint64_t whole = 1;
    };
    const Case cases[] = {
        {"the first frame", {0, 0}, {0, 0}, true},
        {"a tenth of a pixel on", {0.1f, 0}, {0, 0}, false},
        {"two tenths", {0.2f, 0.05f}, {0, 0}, false},
        {"come to rest", {0.2f, 0.05f}, {0.2f, 0.05f}, true},
        {"still at rest", {0.2f, 0.05f}, {0.2f, 0.05f}, false},
        {"nine tenths from where it was drawn", {1.1f, 0.05f}, {0.2f, 0.05f}, false},
        {"and then a pixel", {1.25f, 0.05f}, {1.25f, 0.05f}, true},
        {"a tenth of a pixel back", {1.15f, 0.05f}, {1.25f, 0.05f}, false},
        {"fast", {3.25f, 0.05f}, {3.25f, 0.05f}, true},
        {"fast again", {5.25f, 1.05f}, {5.25f, 1.05f}, true},
        {"slow, and a little fainter", {5.35f, 1.05f}, {5.35f, 1.05f}, true, 0.49f},
        {"slow, under another view", {5.45f, 1.05f}, {5.45f, 1.05f}, true, 0.49f, 2},
    };
    Frames frames;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        frames.Next({{test.at, {1, 1, 1, test.alpha}}}, test.whole);
        EXPECT_EQ(frames.Drawn(), test.drawn);
        const Vec2 drawnAt = frames.DrawnAt(0);
        EXPECT_NEAR(drawnAt.x, test.drawnAt.x, 1e-3f);
        EXPECT_NEAR(drawnAt.y, test.drawnAt.y, 1e-3f);
    }
}

TEST(PixelStepsTest, AMaskAndWhatItMasksAreHeldTogetherOrNotAtAll) {
    using enum DrawList::MaskUse;
    struct Case {
        const char* name;
        float mask, masked, beside;
        /// Where each is drawn.
        float maskDrawn, maskedDrawn;
    };
    const Case cases[] = {
        {"both slow", 0.1f, 0.1f, 0.1f, 0, 0},
        {"the mask slow, what it masks fast", 0.2f, 3, 0.2f, 0.2f, 3},
        {"the mask slow, what it masks still", 0.3f, 3, 0.3f, 0.2f, 3},
        {"the mask fast, what it masks slow", 3, 3.1f, 0.4f, 3, 3.1f},
    };
    Frames frames;
    frames.Next({{{0, 0}, {}, Write}, {{0, 0}, {}, Inside}, {{0, 0}}});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A square beside them that creeps, and masks nothing, is held throughout.
        frames.Next({{{test.mask, 0}, {}, Write}, {{test.masked, 0}, {}, Inside}, {{test.beside, 0}}});
        EXPECT_NEAR(frames.DrawnAt(0).x, test.maskDrawn, 1e-3f);
        EXPECT_NEAR(frames.DrawnAt(1).x, test.maskedDrawn, 1e-3f);
        EXPECT_NEAR(frames.DrawnAt(2).x, 0, 1e-3f);
    }
}

/// In a real painter: a slow sway leaves the screen as it was, and once it has ended, or a mask creeps over what
/// changes, the frame is what drawing it whole would give.
TEST(PixelStepsTest, ASwayShowsNoChangeUntilItHasMovedAPixelAndEndsExactly) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    Bitmap ring(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ring.Set(x, y, std::abs(std::hypot(x - 15.5f, y - 15.5f) - 10) < 3 ? Color32{200, 80, 40, 255} : Color32{});
    ProvidePicture("ring", ring, {{"size", "72,72"}});
    std::optional<TestScreen> screen(std::in_place);
    app.Load(R"(
Camera: {background: '#000'}
children:
  Sky: {Backdrop: {colors: ['#36c', '#fff']}}
  Flag: {at: [-3, 0], Sprite: {image: ring}}
  Cake:
    at: [3, 0]
    SortingGroup: {}
    Sprite: {image: ring, size: [3, 3], color: '#0ff', masking: outside}
    children: {Bite: {at: [-1, 0], SpriteMask: {image: ring, size: [1.5, 1.5]}}})");
    const float pixel = 1.f / 36;
    // Once the pictures are in and settled.
    for (int frame = 0; frame < 3; ++frame) {
        app.Step();
        screen->Draw();
    }
    const Bitmap first = screen->Draw();
    // The flag turns about its middle, its corners by less than a tenth of a pixel a frame, and the bite creeps.
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        app.Object("Flag").SetLocalRotation(glm::angleAxis(0.1f * pixel * float(frame), Vec3(0, 0, 1)));
        app.Object("Bite").SetPosition({2 + 0.1f * pixel * float(frame), 0, 0});
        app.Step();
        EXPECT_EQ(DifferingPixels(screen->Draw(), first), 0);
    }
    // The flag has come to rest; the bite creeps on, but the cake that it cuts changes colour.
    app.Object("Bite").SetPosition({2 + 0.5f * pixel, 0, 0});
    app.Get<Sprite>("Cake").color = {1, 1, 0, 1};
    app.Step();
    const Bitmap moved = screen->Draw();
    EXPECT_GT(DifferingPixels(moved, first), 0);
    screen.reset();
    screen.emplace();
    EXPECT_EQ(DifferingPixels(moved, screen->Draw()), 0) << "as if drawn whole";
}

} // namespace
} // namespace Ruridid
