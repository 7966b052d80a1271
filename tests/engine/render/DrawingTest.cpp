#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Workers.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/StillLayers.h"
#include "engine/scene/Config.h"
#include "engine/scene/ObjectLoader.h"
#include "support/TestApp.h"
#include "support/TestScreen.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

MATCHER_P(Near, color, "") {
    return IsNear(arg, color);
}

Bitmap Painted(Vec2i size, const std::function<Color32(int x, int y)>& paint) {
    Bitmap pixels(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.Set(x, y, paint(x, y));
    return pixels;
}

/// Shows only the unit square about its object.
class SquareClip : public DrawScope {
public:
    void Apply(DrawState& state) const override { state.ClipTo(Rect::FromCenter(Object().Position(), {1, 1})); }
};

/// Draws nothing and shapes nothing.
class Inert : public Component {};

class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        ProvidePicture("square", Painted({4, 4}, [](int, int) { return kWhite; }), {{"size", "144,144"}});
        // Two units wide: red at the lower left, green at the lower right, blue above.
        ProvidePicture("corners", Painted({144, 144}, [](int x, int y) {
                           return y >= 72 ? kBlue : x < 72 ? kRed : kGreen;
                       }));
    }

    /// Draws these children, indented or in braces, on black.
    void Show(const std::string& children) {
        app.Load("Camera: {background: '#000'}\nchildren: " + children);
        screen.Draw();
    }

    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    TestScreen screen;
};

TEST_F(DrawingTest, PixelsAndHitTestsAgreeOnWhatIsOnTop) {
    const std::pair<const char*, const char*> cases[] = {
        {"hierarchy", "{Under: {Sprite: $r}, Top: {Sprite: $g}}"},
        {"child over parent", "{Under: {Sprite: $r, children: {Top: {Sprite: $g}}}}"},
        {"nearer", "{Top: {at: [0, 0, -0.01], Sprite: $g}, Under: {Sprite: $r}}"},
        {"order over distance", "{Top: {Sprite: {$G, order: 1}}, Under: {at: [0, 0, -1], Sprite: $r}}"},
        {"layer over order", "{Top: {Sprite: {$G, layer: foreground}}, Under: {Sprite: {$R, order: 9}}}"},
        {"a group holds its members down",
         "{A: {SortingGroup: {}, children: {Under: {Sprite: {$R, layer: overlay}}}}, Top: {Sprite: $g}}"},
        {"a disabled group does not",
         "{A: {SortingGroup: {enabled: false}, children: {Top: {Sprite: {$G, order: 1}}}}, Under: {Sprite: $r}}"},
        {"nested groups", "{A: {SortingGroup: {}, children: {Top: {SortingGroup: {order: 2}, Sprite: {$G, order: -9}},"
                          " Under: {Sprite: {$R, order: 1}}}}}"},
        {"a detached group", "{A: {SortingGroup: {}, children: {Top: {SortingGroup: {order: 2, detached: true},"
                             " Sprite: $g}}}, Under: {Sprite: {$R, order: 1}}}"},
        {"an object takes the place of its picture",
         "{Top: {children: {Picture: {Sprite: {$G, order: 2}}}}, Under: {Sprite: {$R, order: 1}}}"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const std::string children = ReplaceAll(ReplaceAll(text, "$r", "{$R}"), "$g", "{$G}");
        Show(ReplaceAll(ReplaceAll(children, "$R", "image: square, color: '#f00'"), "$G",
                        "image: square, color: '#0f0'"));
        EXPECT_EQ(screen.At(0, 0), kGreen);
        EXPECT_TRUE(DrawOrder::Of(app.Object("Top")) > DrawOrder::Of(app.Object("Under")));
    }
}

TEST_F(DrawingTest, PersistentObjectsCoverTheScenesEquals) {
    Show("{Kept: {Sprite: {image: square, color: '#0f0'}}}");
    SceneObject& kept = app.Object("Kept");
    kept.KeepAcrossScenes();
    Show("{A: {}, B: {Sprite: square}}");
    EXPECT_EQ(screen.At(0, 0), kGreen);
    EXPECT_TRUE(DrawOrder::Of(kept) > DrawOrder::Of(app.Object("B")));
}

TEST_F(DrawingTest, SpritesArePlacedFlippedFittedSlicedAndTiled) {
    const Bitmap frame = Painted({108, 108}, [](int x, int y) { return x / 36 == 1 && y / 36 == 1 ? kGreen : kRed; });
    ProvidePicture("frame", frame, {{"border", "36,36,36,36"}, {"pivot", "0,0"}});
    Show(R"(
  Plain: {at: [-7, 3], Sprite: corners}
  Flipped: {at: [-4, 3], Sprite: {image: corners, flipX: true}}
  Turned: {at: [-1, 3], rotation: 90, Sprite: corners}
  Fitted: {at: [4, 3], Sprite: {image: frame, fit: [6, 3]}}
  Sliced: {at: [-8, -4], Sprite: {image: frame, size: [6, 4]}}
  Tiled: {at: [4, -2], Sprite: {image: corners, size: [5, 2], tiled: true}})");
    const std::tuple<float, float, Color32> expected[] = {
        {-7.5, 2.5, kRed},    {-6.5, 2.5, kGreen},  {-7, 3.5, kBlue},   {-4.5, 2.5, kGreen}, {-1.5, 3, kBlue},
        {-0.5, 2.5, kRed},    {4, 3, kGreen},       {5.4, 4.4, kRed},   {5.6, 3, kBlack},    {-7.7, -2, kRed},
        {-7.3, -3.3, kGreen}, {-2.7, -0.7, kGreen}, {-2.3, -0.3, kRed}, {-1.9, -2, kBlack},  {2, -2.5, kRed},
        {3, -2.5, kGreen},    {6.3, -2.5, kRed},    {6.7, -2.5, kBlack}};
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(screen.At(x, y), Near(color)) << x << ", " << y;
}

// The pictures of a closed page are decoded only when it opens, which may leave no frame without its picture.
TEST_F(DrawingTest, APageShowsItsPicturesWhenItOpensAndWhenItOpensAgain) {
    ProvidePicture("page", Painted({144, 144}, [](int, int) { return kGreen; }));
    Show("{Page: {active: false, Sprite: page}, Stamp: {at: [-4, 0], Sprite: corners}}");
    SceneObject& page = *World::Current().SceneRoot().FindChild("Page");
    EXPECT_THAT(screen.At(0, 0), Near(kBlack));
    for (int time = 0; time < 2; ++time) {
        page.SetActive(true);
        app.Step();
        screen.Draw();
        EXPECT_THAT(screen.At(0, 0), Near(kGreen)) << "opening " << time;
        EXPECT_THAT(screen.At(-4.5, -0.5), Near(kRed)) << "opening " << time;
        page.SetActive(false);
        for (int frame = 0; frame < 3; ++frame) {
            app.Step();
            screen.Draw();
        }
        EXPECT_THAT(screen.At(0, 0), Near(kBlack));
    }
}

// As the app's window does, pictures wait for what shows them: those of a page that its animator keeps closed are
// decoded as it opens, and given back once it has stayed closed; no frame shows the page without its picture.
TEST(DecodingAheadTest, AClosedPageShowsItsPictureWhenItOpensAndAfterItsPictureWasGivenBack) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    TestScreen screen(true);
    ProvidePicture("page", Painted({144, 144}, [](int, int) { return kGreen; }));
    ProvidePicture("stamp", Painted({144, 144}, [](int, int) { return kRed; }));
    app.Load(R"(
Camera: {background: '#000'}
children:
  Stamp: {at: [-4, 0], Sprite: stamp}
  Book:
    Animator:
      start: Closed
      states: {Closed: {when: not Open, blend: 0, Page.fade: 0}, Open: {when: Open, blend: 0, Page.fade: 1}}
    children: {Page: {Sprite: page}})");
    auto& animator = app.Get<Animator>("Book");
    app.Step();
    for (const int closedFrames : {3, 300}) {
        screen.Draw();
        EXPECT_THAT(screen.At(0, 0), Near(kBlack));
        animator.SetBool("Open", true);
        app.Step();
        app.Step();
        screen.Draw();
        EXPECT_THAT(screen.At(0, 0), Near(kGreen)) << "after " << closedFrames << " frames closed";
        EXPECT_THAT(screen.At(-4, 0), Near(kRed));
        animator.SetBool("Open", false);
        for (int frame = 0; frame < closedFrames; ++frame) {
            app.Step();
            screen.Draw();
        }
    }
}

// A page that has just closed keeps its pictures, so that it opens again at once with them; but once another page has
// begun to open in its place, they are given back rather than kept beside that page's. A page that opens as the other
// closes, as the map does behind a page, brings nothing new. Whichever way, the page shows its picture when it reopens.
TEST(DecodingAheadTest, AClosedPageGivesBackItsPicturesOnceAnotherPageOpens) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    TestScreen screen(true);
    ProvidePicture("page", Painted({144, 144}, [](int, int) { return kGreen; }));
    // Shown at 600x600, as a page's background is, from a small file.
    ProvidePicture("wall", Painted({8, 8}, [](int, int) { return kBlue; }), {{"size", "600,600"}});
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            app.Step();
            screen.Draw();
        }
    };

    struct Case {
        const char* what;
        int framesBeforeTheOther;
        uint64_t decodedAgain;
    };
    for (const auto& [what, framesBeforeTheOther, decodedAgain] : {
             Case{"nothing opens meanwhile", -1, 0},
             Case{"another page opens after it closed", 3, 1},
             Case{"another page opens as it closes", 0, 0},
         }) {
        app.Load(R"(
Camera: {background: '#000'}
children:
  Book:
    Animator:
      start: Closed
      states: {Closed: {when: not Open, blend: 0, Page.fade: 0}, Open: {when: Open, blend: 0, Page.fade: 1}}
    children: {Page: {at: [-4, 0], Sprite: page}}
  Shelf:
    Animator:
      start: Closed
      states: {Closed: {when: not Open, blend: 0, Wall.fade: 0}, Open: {when: Open, blend: 0, Wall.fade: 1}}
    children: {Wall: {at: [4, 0], Sprite: wall}})");
        auto& book = app.Get<Animator>("Book");
        auto& shelf = app.Get<Animator>("Shelf");
        frames(2);
        book.SetBool("Open", true);
        frames(2);
        ASSERT_THAT(screen.At(-4, 0), Near(kGreen)) << what;
        book.SetBool("Open", false);
        if (framesBeforeTheOther == 0)
            shelf.SetBool("Open", true);
        frames(3);
        if (framesBeforeTheOther > 0) {
            shelf.SetBool("Open", true);
            frames(3);
        }
        EXPECT_THAT(screen.At(-4, 0), Near(kBlack)) << what;
        EXPECT_THAT(screen.At(4, 0), Near(framesBeforeTheOther >= 0 ? kBlue : kBlack)) << what;

        Workers::Current().Finish();
        const uint64_t before = Workers::Current().Given();
        book.SetBool("Open", true);
        app.Step();
        app.Step();
        screen.Draw();
        EXPECT_THAT(screen.At(-4, 0), Near(kGreen)) << what << ": the page shows its picture";
        EXPECT_EQ(Workers::Current().Given() - before, decodedAgain) << what;
    }
}

// A mask cut in the shape of a faded image, as a tutorial's hole is, draws that image's picture in every frame. The
// picture must stay decoded: given back as a closed page's would be, it is decoded again in every frame, and the work
// never ends.
TEST(DecodingAheadTest, APictureThatAMaskDrawsStaysDecodedThoughTheImageThatHoldsItIsFaded) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    TestScreen screen(true);
    ProvidePicture("shape", Painted({144, 144}, [](int, int) { return kGreen; }));
    ProvidePicture("dark", Painted({144, 144}, [](int, int) { return kRed; }));
    app.Load(R"(
Camera: {background: '#000'}
children:
  Spotlight: {Sprite: {image: shape, color: '#ffffff00'}}
  Dark: {Sprite: {image: dark, size: [18, 10], masking: outside}}
  Hole: {SpriteMask: shape})");
    uint64_t given = 0;
    for (int frame = 0; frame < 400; ++frame) {
        if (frame == 200)
            given = Workers::Current().Given();
        app.Step();
        screen.Draw();
    }
    EXPECT_EQ(Workers::Current().Given(), given) << "pictures decoded again and again";
    EXPECT_THAT(screen.At(0, 0), Near(kBlack));
    EXPECT_THAT(screen.At(-6, 0), Near(kRed));
}

// A tale's chapters are copies of templates, which hold their pictures after the copy is gone. A big picture of a
// copy that has been destroyed is given back, though its template still holds it, so that it is not kept beside the
// next chapter's; a copy made again shows it in its first frame. One that another copy still shows, or that the next
// copy takes up in the frame after, as the book's next chapter does, stays decoded, and so does a small one.
TEST(DecodingAheadTest, ABigPictureOfADestroyedCopyIsGivenBackUnlessARendererTakesItUp) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    TestScreen screen(true);
    ProvidePicture("meadow", Painted({320, 320}, [](int, int) { return kGreen; }));
    ProvidePicture("pebble", Painted({16, 16}, [](int, int) { return kRed; }));
    Assets::Current().Provide("chapters/pond.yaml",
                              "children: {Meadow: {Sprite: meadow}, Pebble: {at: [-4, 0], Sprite: pebble}}");
    const std::shared_ptr<Template> chapter = Assets::Current().Load<Template>("chapters/pond");
    app.Load("Camera: {background: '#000'}");
    const auto copy = [&]() -> SceneObject& { return chapter->Root().Instantiate(World::Current().SceneRoot()); };
    const auto frame = [&] {
        app.Step();
        screen.Draw();
    };

    struct Case {
        const char* what;
        bool anotherCopyStays;
        int framesBetween;
        uint64_t decodedAgain;
    };
    for (const auto& [what, anotherCopyStays, framesBetween, decodedAgain] : {
             Case{"nothing shows it for a while", false, 5, 1},
             Case{"another copy still shows it", true, 5, 0},
             Case{"the next copy is made in the frame after", false, 1, 0},
         }) {
        SceneObject& first = copy();
        SceneObject* other = anotherCopyStays ? &copy() : nullptr;
        frame();
        ASSERT_THAT(screen.At(0, 0), Near(kGreen)) << what;
        first.Destroy();
        for (int i = 0; i < framesBetween; ++i)
            frame();
        const uint64_t before = Workers::Current().Given();
        SceneObject& next = copy();
        screen.Draw();
        EXPECT_THAT(screen.At(0, 0), Near(kGreen)) << what;
        EXPECT_THAT(screen.At(-4, 0), Near(kRed)) << what;
        EXPECT_EQ(Workers::Current().Given() - before, decodedAgain) << what;
        next.Destroy();
        if (other)
            other->Destroy();
        for (int i = 0; i < 5; ++i)
            frame();
    }
}

/// A file that names a picture, as a glow's names the picture it rings and the field drawn about it.
struct Ringed : Config {
    std::shared_ptr<Picture> picture;

    BOOST_DESCRIBE_CLASS(Ringed, (Config), (picture), (), ())
};

struct RingUser : Component {
    Ref<Ringed> ring;

    BOOST_DESCRIBE_CLASS(RingUser, (Component), (ring), (), ())
};

TEST(DecodingAheadTest, APictureThatOnlyAFileNamesIsGivenBackWithTheSceneThatShowedIt) {
    TestApp app{[](Registry& classes) {
                    RegisterEngine(classes);
                    classes.Add<Ringed, RingUser>();
                },
                {.screenSize = {640, 360}}};
    TestScreen screen(true);
    ProvidePicture("pebble", Painted({16, 16}, [](int, int) { return kRed; }));
    Assets::Current().Provide("config/ring.yaml", "type: Ringed\npicture: pebble");
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            app.Step();
            screen.Draw();
        }
    };
    const std::string shown =
        "Camera: {background: '#000'}\nchildren: {Pebble: {Sprite: pebble, RingUser: {ring: config/ring}}}";

    struct Case {
        const char* what;
        const char* between;
        bool keptDecoded;
    };
    for (const auto& [what, between, keptDecoded] : {
             Case{"the scene between shows nothing", "Camera: {background: '#000'}", false},
             Case{"the scene between shows it too", "Camera: {background: '#000'}\nchildren: {Stone: {Sprite: pebble}}",
                  true},
         }) {
        app.Load(shown);
        frames(3);
        // Held here by plain pointers, so as to hold nothing up.
        const Picture* picture = app.Get<RingUser>("Pebble").ring->picture.get();
        const Texture* texture = picture->GetTexture().get();
        ASSERT_THAT(screen.At(0, 0), Near(kRed)) << what;
        texture->Pixels();
        app.Load(between);
        frames(3);
        EXPECT_EQ(texture->IsDecoded(), keptDecoded) << what;

        const uint64_t before = Workers::Current().Given();
        app.Load(shown);
        frames(3);
        EXPECT_EQ(app.Get<RingUser>("Pebble").ring->picture.get(), picture) << what << ": the file stays read";
        EXPECT_THAT(screen.At(0, 0), Near(kRed)) << what << ": the picture shows again";
        EXPECT_EQ(Workers::Current().Given() - before, keptDecoded ? 0u : 1u) << what;
    }
}

// A page that opens showing a big picture smaller than it was painted, as a lesson's board shows its games' previews,
// has it decoded once, with its smaller copies, rather than once without them and again with; one shown at its own
// size is decoded once too, without them.
TEST(DecodingAheadTest, APictureFirstShownSmallIsDecodedOnceWithItsSmallerCopies) {
    for (const auto& [scale, what] : {std::pair(0.4f, "shown small"), {1.f, "shown at its size"}}) {
        TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
        TestScreen screen(true);
        ProvidePicture("preview", Painted({320, 240}, [](int, int) { return kGreen; }));
        app.Load(ReplaceAll(R"(
Camera: {background: '#000'}
children:
  Board:
    Animator:
      start: Closed
      states: {Closed: {when: not Open, blend: 0, Page.fade: 0}, Open: {when: Open, blend: 0, Page.fade: 1}}
    children: {Page: {scale: SCALE, Sprite: preview}})",
                            "SCALE", std::to_string(scale)));
        app.Step();
        screen.Draw();
        Workers::Current().Finish();
        const uint64_t before = Workers::Current().Given();
        app.Get<Animator>("Board").SetBool("Open", true);
        for (int frame = 0; frame < 4; ++frame) {
            app.Step();
            screen.Draw();
        }
        EXPECT_THAT(screen.At(0, 0), Near(kGreen)) << what;
        EXPECT_EQ(Workers::Current().Given() - before, 1u) << what;
    }
}

// A picture loaded for a view that nothing shows yet, such as a preview on a closed page, is not decoded until a
// renderer shows it, and then shows in that frame; one loaded without that wait is decoded as it loads.
TEST(DecodingAheadTest, APictureLoadedForAViewThatNothingShowsIsDecodedOnlyOnceShown) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    TestScreen screen(true);
    ProvidePicture("preview", Painted({144, 144}, [](int, int) { return kGreen; }));
    ProvidePicture("other", Painted({144, 144}, [](int, int) { return kRed; }));
    app.Load("Camera: {background: '#000'}\nchildren: {Preview: {Sprite: {}}}");
    screen.Draw();
    Workers::Current().Finish();

    const uint64_t before = Workers::Current().Given();
    std::shared_ptr<Picture> preview;
    {
        const PicturesWaitUntilShown waiting;
        preview = Assets::Current().TryLoad<Picture>("preview");
    }
    ASSERT_TRUE(preview);
    for (int frame = 0; frame < 3; ++frame) {
        app.Step();
        screen.Draw();
    }
    EXPECT_EQ(Workers::Current().Given(), before) << "decoded while nothing shows it";

    const auto other = Assets::Current().TryLoad<Picture>("other");
    EXPECT_GT(Workers::Current().Given(), before) << "a picture loaded as usual is decoded in advance";

    app.Get<Sprite>("Preview").image = preview;
    app.Step();
    screen.Draw();
    EXPECT_THAT(screen.At(0, 0), Near(kGreen));
}

// A frame waits for a picture that shows in full, but not for one that is only fading in: that one appears once it
// has been decoded.
TEST(DecodingAheadTest, AFrameWaitsForAPictureInFullViewButNotForOneThatFadesIn) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    TestScreen screen(true);
    ProvidePicture("faint", Painted({144, 144}, [](int, int) { return kGreen; }));
    ProvidePicture("full", Painted({144, 144}, [](int, int) { return kRed; }));
    // Every worker is kept busy, so that no decoding can end by itself.
    struct Hold {
        std::atomic<bool> busy = true;
        void Release() {
            busy = false;
            busy.notify_all();
        }
        ~Hold() { Release(); }
    } hold;
    for (int worker = 0; worker < 6; ++worker)
        Workers::Current().Run([&] { hold.busy.wait(true); });

    app.Load(R"(
Camera: {background: '#000'}
children:
  Faint: {Sprite: {image: faint, color: '#ffffff33'}}
  Full: {at: [-4, 0], Sprite: full})");
    screen.DrawFrame();
    EXPECT_THAT(screen.At(-4, 0), Near(kRed));
    EXPECT_THAT(screen.At(0, 0), Near(kBlack));

    hold.Release();
    Workers::Current().Finish();
    app.Step();
    screen.DrawFrame();
    EXPECT_THAT(screen.At(0, 0), Near(Color32{0, 51, 0, 255}));
}

TEST_F(DrawingTest, BlendsFadesAndClips) {
    Show(R"(
  Ground: {Backdrop: {color: '#0000ff'}}
  Half: {at: [-6, 0], Sprite: {image: square, color: ['#f00', 0.5]}}
  Added: {at: [-3, 0], Sprite: {image: square, color: '#f00', material: {blend: add}}}
  Multiplied: {Sprite: {image: square, color: '#ff0080', material: {blend: multiply}}}
  Faded: {at: [3, 0], AlphaGroup: 0.5, children: {Inner: {AlphaGroup: 0.5, Sprite: square}}}
  Clip: {at: [6, 0], children: {Clipped: {Sprite: square}}}
  Faint: {at: [0, 3], Sprite: {image: square, color: ['#fff', 0.008]}}
  Nothing: {at: [3, 3], Sprite: {image: square, color: ['#fff', 0]}})");
    app.Object("Clip").Add<SquareClip>();
    screen.Draw();
    // The faintest colour still tints; none leaves what lies beneath.
    EXPECT_GT(screen.At(0, 3).r, 0);
    EXPECT_EQ(screen.At(3, 3), kBlue);
    EXPECT_THAT(screen.At(-6, 0), Near(Color32{128, 0, 127, 255}));
    EXPECT_THAT(screen.At(-3, 0), Near(Color32{255, 0, 255, 255}));
    EXPECT_THAT(screen.At(0, 0), Near(Color32{0, 0, 128, 255}));
    EXPECT_THAT(screen.At(3, 0), Near(Color32{64, 64, 255, 255}));
    EXPECT_EQ(DrawState::Of(app.Object("Inner")).alpha, 0.25f);
    EXPECT_EQ(screen.At(6.4, 0.4), kWhite);
    EXPECT_EQ(screen.At(6.6, 0), kBlue);
}

TEST_F(DrawingTest, AComponentThatTakesTheFormerPlaceOfOneThatDrawsNothingIsDrawn) {
    Show("{Clip: {children: {Wide: {Sprite: {image: square, size: [4, 1]}}}}}");
    SceneObject& clip = app.Object("Clip");
    clip.Add<Inert>();
    screen.Draw();
    EXPECT_EQ(screen.At(1.5, 0), kWhite);
    // As many components as before, and in the same place, but this one clips.
    clip.Get<Inert>().DestroyImmediately();
    clip.Add<SquareClip>();
    screen.Draw();
    EXPECT_EQ(screen.At(0.4, 0), kWhite);
    EXPECT_EQ(screen.At(1.5, 0), kBlack);
}

TEST_F(DrawingTest, EdgesHaveNoFringeAndFineDetailDoesNotShimmer) {
    ProvidePicture("edge", Painted({2, 1}, [](int x, int) { return x == 0 ? kWhite : Color32(); }));
    ProvidePicture("stripes", Painted({256, 256}, [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; }));
    Show(R"(
  Paper: {Backdrop: {}}
  Edge: {at: [0, 3], Sprite: {image: edge, size: [4, 1]}}
  Stripes: {Sprite: {image: stripes, size: [1.03, 1]}})");
    for (float x = -0.45f; x < 0.45f; x += 0.03f) {
        EXPECT_THAT(screen.At(x, 3), Near(kWhite));
        EXPECT_THAT(screen.At(x, 0), Near(Color32{128, 128, 128, 255}));
    }
}

TEST_F(DrawingTest, MasksReachTheirOwnGroupOnly) {
    Show(R"(
  Cake:
    at: [-5, 0]
    SortingGroup: {}
    Sprite: {image: square, size: [6, 2], masking: outside}
    children:
      Bite: {at: [-2, 0], SpriteMask: {image: square, size: [1, 1]}}
      Later: {at: [2, 0], SpriteMask: {image: square, size: [1, 1], enabled: false}}
  Everywhere: {Sprite: {image: square, size: [18, 10], color: '#0f0', masking: inside}}
  Hole: {at: [0, 3], SpriteMask: square}
  Porthole:
    at: [5, 0]
    SpriteMask: {image: square, clipsChildren: true}
    children: {Sea: {Sprite: {image: square, size: [4, 4], color: '#00f'}}})");
    EXPECT_EQ(screen.At(-7, 0), kBlack);
    EXPECT_EQ(screen.At(-3, 0), kWhite);
    EXPECT_EQ(screen.At(0, 3), kGreen);
    EXPECT_EQ(screen.At(5.9, 0), kBlue);
    EXPECT_EQ(screen.At(6.1, 0), kBlack);

    app.Get<SpriteMask>("Later").SetEnabled(true);
    app.Object("Hole").SetActive(false);
    screen.Draw();
    EXPECT_EQ(screen.At(-3, 0), kBlack);
    EXPECT_EQ(screen.At(0, 3), kBlack);
}

TEST_F(DrawingTest, ABigPictureLooksTheSameCutUpShrunkAndEnlargedAgain) {
    // Solid below, half clear in the middle, empty above; and one thin line that only the whole file can show.
    const Bitmap big = Painted({720, 720}, [](int x, int y) {
        return x == 360 ? kWhite : Color32{255, 0, 0, uint8_t(y < 240 ? 255 : y < 480 ? 128 : 0)};
    });
    ProvidePicture("big", big, {{"size", "720,720"}});
    Show("{Ground: {Backdrop: {color: '#00f'}}, Big: {Sprite: big}}");
    for (float y = -4.9f; y < 5; y += 0.25f) {
        const Color32 expected = y < -5 / 3.f ? kRed : y < 5 / 3.f ? Color32{128, 0, 127, 255} : kBlue;
        if (std::abs(std::abs(y) - 5 / 3.f) > 0.05f)
            EXPECT_THAT(screen.At(2, y), Near(expected)) << y;
    }
    EXPECT_LT(screen.At(0.01, -3).g, 140);

    app.Get<Sprite>("Big").color.a = 0.5f;
    screen.Draw();
    EXPECT_THAT(screen.At(2, -3), Near(Color32{128, 0, 127, 255}));

    app.Get<Sprite>("Big").color.a = 1;
    app.Object("Big").SetLocalScale(2);
    screen.Draw();
    EXPECT_GT(screen.At(0.01, -4.5).g, 240);
}

TEST_F(DrawingTest, MaterialsAreSharedUntilARendererTakesItsOwn) {
    Assets::Current().Provide("shaders/paint.glsl", "uniform vec4 _Paint; vec4 Shade() { return _Paint; }");
    Assets::Current().Provide("materials/paint.yaml", "{shader: paint, _Paint: '#f00'}");
    Show(R"(
  A: {at: [-3, 0], Sprite: {image: square, material: materials/paint}}
  B: {Sprite: {image: square, material: materials/paint}}
  C: {at: [3, 0], Sprite: {image: square, material: materials/paint}}
  Scrolled: {at: [6, 0], Sprite: {image: corners, material: {shader: scroll, repeat: true, _UVOffset: [0.5, 0]}}})");
    EXPECT_EQ(screen.At(0, 0), kRed);
    EXPECT_EQ(screen.At(6.5, -0.5), kRed);

    app.Get<Sprite>("C").OwnMaterial().SetColor("_Paint", {0, 0, 1});
    app.Get<Sprite>("A").material->SetColor("_Paint", {0, 1, 0});
    screen.Draw();
    EXPECT_EQ(screen.At(0, 0), kGreen);
    EXPECT_EQ(screen.At(3, 0), kBlue);
}

TEST_F(DrawingTest, BuiltInShadersCompile) {
    for (const char* shader : {"scroll", "silhouette", "grey", "cut-out", "uncover"}) {
        Show(Format("{{A: {{Sprite: {{image: square, material: {{shader: {0}}}}}}}}}", shader));
        EXPECT_THAT(screen.At(0, 0), Near(kWhite)) << shader;
    }
}

TEST_F(DrawingTest, MeshesAndRawTexturesFollowTheirEdits) {
    Show(R"(
  Triangle:
    MeshRenderer:
      mesh: {vertices: [[-8, -4], [-2, -4], [-8, 4]], colors: ['#f00', '#00f', '#f00'], triangles: [0, 1, 2]}
  Raw: {Sprite: {size: [2, 2]}})");
    EXPECT_THAT(screen.At(-5, -3), Near(Color32{128, 0, 127, 255}));
    EXPECT_EQ(screen.At(-3, 3), kBlack);

    const auto texture = std::make_shared<Texture>(Bitmap(3, 1, PixelFormat::Alpha), TextureFilter::Point);
    app.Get<Sprite>("Raw").image = std::make_shared<Picture>(texture, Rect{{1, 0}, {3, 1}});
    screen.Draw();
    EXPECT_EQ(screen.At(0.1, 0), kBlack);
    texture->Edit().Bytes()[2] = 255;
    screen.Draw();
    EXPECT_EQ(screen.At(0.1, 0), kWhite);
    EXPECT_EQ(screen.At(-0.1, 0), kBlack);
}

TEST_F(DrawingTest, SpritesOfOneTextureTakeOneCallAndHiddenOnesNone) {
    Show(R"(
  Crowd: {repeat: {count: 200, step: [0.05, 0], center: true, Sprite: square}}
  Far: {at: [30, 0], Sprite: corners}
  Clear: {Sprite: {image: corners, color: clear}}
  Glow: {Sprite: {image: square, material: {blend: add}}})");
    EXPECT_EQ(screen.DrawCalls(), 1);
}

TEST_F(DrawingTest, AFrameOfHundredsOfCallsShowsEveryOne) {
    // Neighbours of two textures take a call each, far more than the driver is handed at once, with a mask among them.
    ProvidePicture("dot", Painted({4, 4}, [](int, int) { return kRed; }), {{"size", "144,144"}});
    std::string cells;
    for (int y = -4; y <= 4; ++y)
        for (int x = -8; x <= 8; ++x)
            cells += "\n  C" + std::to_string(x) + "_" + std::to_string(y) + ": {at: [" + std::to_string(x) + ", " +
                     std::to_string(y) + "], Sprite: {image: " + ((x + y) % 2 ? "dot" : "square") +
                     ", size: [0.6, 0.6]}}";
    Show(cells + R"(
  Porthole:
    at: [0, 0]
    SpriteMask: {image: square, size: [0.3, 0.3], clipsChildren: true}
    children: {Sea: {Sprite: {image: square, size: [2, 2], color: '#00f'}}}
  Mover: {at: [0.5, 0.5], Sprite: {image: square, size: [0.2, 0.2], color: '#0f0'}})");
    ASSERT_GT(screen.DrawCalls(), 150);
    const auto expectCells = [&] {
        for (int y = -4; y <= 4; ++y)
            for (int x = -8; x <= 8; ++x)
                if (x != 0 || y != 0)
                    ASSERT_EQ(screen.At(float(x) + 0.2f, float(y) - 0.2f), (x + y) % 2 ? kRed : kWhite)
                        << x << ", " << y;
        EXPECT_EQ(screen.At(0, 0), kBlue);
        EXPECT_EQ(screen.At(0.2f, -0.2f), kWhite);
    };
    expectCells();
    EXPECT_EQ(screen.At(0.5, 0.5), kGreen);

    // Drawn again where the little square moves, over what was kept of the rest.
    for (float x = 0.5f; x < 8; x += 1) {
        app.Object("Mover").SetPosition({x, 0.5f, 0});
        screen.Draw();
        EXPECT_EQ(screen.At(x, 0.5), kGreen);
    }
    expectCells();
    EXPECT_EQ(screen.At(0.5, 0.5), kBlack);
}

// The still layers are kept in a picture of the screen's size from some frames after the first; at another size they
// are drawn again and kept anew, and what moves over them is drawn over what they are at that size.
TEST_F(DrawingTest, WhatIsKeptOfTheStillLayersFollowsTheScreenSize) {
    Show(R"(
  Ground: {Sprite: {image: corners, size: [8, 4]}}
  Mover: {at: [-1, 1.5], Sprite: {image: square, size: [0.5, 0.5]}})");
    for (const Vec2i& size : {Vec2i(640, 360), Vec2i(480, 360), Vec2i(800, 400), Vec2i(640, 360)}) {
        app->SetScreenSize(size);
        // Long enough for the ground to be kept, with the square going to and fro over it.
        for (int frame = 0; frame < 2 * StillLayers::kFramesBeforeRising; ++frame) {
            app.Object("Mover").SetPosition({frame % 2 ? 1.f : -1.f, 1.5f, 0});
            screen.DrawFrame();
        }
        const std::string at = std::to_string(size.x) + "x" + std::to_string(size.y);
        EXPECT_EQ(screen.At(-1, 1.5), kBlue) << at;
        EXPECT_EQ(screen.At(1, 1.5), kWhite) << at;
        EXPECT_EQ(screen.At(-1, -1), kRed) << at;
        EXPECT_EQ(screen.At(1, -1), kGreen) << at;
        EXPECT_EQ(screen.At(0, 3), kBlack) << at;
    }
}

TEST_F(DrawingTest, AShaderFirstShownLongAfterTheLastCompilesAsEver) {
    ProvidePicture("dot", Painted({4, 4}, [](int, int) { return kRed; }), {{"size", "144,144"}});
    Show("{Plain: {Sprite: dot}, Grey: {active: false, at: [3, 0], Sprite: {image: dot, material: {shader: grey}}}}");
    EXPECT_EQ(screen.At(0, 0), kRed);
    // Long enough for the driver to be told that no more shaders are coming.
    for (int frame = 0; frame < 200; ++frame) {
        app.Object("Plain").SetPosition({frame % 2 ? 0.f : 0.01f, 0, 0});
        screen.DrawFrame();
    }
    app.Object("Grey").SetActive(true);
    screen.Draw();
    EXPECT_THAT(screen.At(3, 0), Near(Color32{77, 77, 77, 255}));
    EXPECT_EQ(screen.At(0, 0), kRed);
}

TEST_F(DrawingTest, PerspectiveShrinksWhatIsFarAndParticlesShow) {
    app.Load(R"(
children:
  Camera: {at: [0, 0, -10], Camera: {perspective: true, background: '#000'}}
  Far: {at: [0, 0, 10], Sprite: square}
  Behind: {at: [0, 0, -11], Sprite: corners}
  Puff: {at: [4, 0], Particles: {autoplay: true, burst: 1, speed: 0, size: 2, fadeIn: 0, colors: '#0f0'}})");
    app.Step(2);
    screen.Draw();
    EXPECT_EQ(screen.At(0.4, 0), kWhite);
    EXPECT_EQ(screen.At(0.6, 0), kBlack);
    EXPECT_EQ(screen.At(4, 0), kGreen);
}

TEST_F(DrawingTest, EachBrokenThingIsNamedOnceAndTheRestIsDrawn) {
    const std::vector<uint8_t> png = Painted({64, 64}, [](int, int) { return kRed; }).EncodePng();
    Assets::Current().Provide("torn.png", {png.begin(), png.begin() + 60}, {{"size", "64,64"}});
    Assets::Current().Provide("shaders/typo.glsl", "vec4 Shade() { return oops; }");
    Show(R"(
  Good: {Sprite: square}
  Mesh: {MeshRenderer: {mesh: {vertices: [[0, 0], [1, 0], [0, 1]], triangles: [0, 1, 3]}}}
  Torn: {Sprite: torn}
  Typo: {Sprite: {image: square, material: {shader: typo}}})");
    screen.Draw();
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(HasSubstr("Mesh"), HasSubstr("torn.png"), HasSubstr("shaders/typo.glsl")));
    EXPECT_EQ(screen.At(0, 0), kWhite);
    EXPECT_THAT([&] { app.Load("Sprite: {material: {shader: nothing}}"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(":1: there is no shader 'nothing'")));
}

} // namespace
} // namespace Ruridid
