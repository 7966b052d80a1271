/*
 * Loads small scenes from inline text, drives them with a simulated finger, button clicks, bus
 * events and stepped frames, then reads positions, toggles and loaded textures back. The scroll
 * tests share one scene builder, whose two marked places let a test choose the content's width and
 * the visibility manager's settings. The picture tests subscribe to texture loads before their
 * scene is loaded, so that the first loads are recorded too. Since components react over frames,
 * nearly every action is followed by a step or a run before anything is checked.
 */
#include "app/Features.h"
#include "core/animation/StateIndexAnimator.h"
#include "engine/render/Picture.h"
#include "engine/scene/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLayout.h"
#include "map/MapEvents.h"
#include "map/menu/ToggleBar.h"
#include "map/menu/UIMenuScroll.h"
#include "map/rewards/UIStreamingImage.h"
#include "map/ui/Decoration.h"
#include "map/ui/MapUiHelpers.h"
#include "map/visibility/RectsVisibleManager.h"
#include "shell/events/EventBus.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid {
namespace {

/// Arrows with places of interest at fixed cursors.
class FixedArrows : public ScrollUINavigation {
    // The cursors ascend, and the outer two are the ends of the travel: 640 is half of a 1280
    // screen, and 3360 is 4000 - 640. They fit only the 4000 wide content of the arrows test.
    void GetShortcuts(std::vector<float>& shortcuts) override { shortcuts = {640, 900, 2000, 3360}; }
    // The scroll is looked up on the arrows' own object, so both components have to sit on the
    // same node, as they do on "View".
    void ScrollTo(float position) override { Object().Get<UIMenuScroll>().ScrollToContentAnchor(position); }

    BOOST_DESCRIBE_CLASS(FixedArrows, (ScrollUINavigation), (), (), ())
};

/// Writes down "+" and "-" as it comes into sight and leaves it.
class Watched : public Component, public IRectNotifyVisible {
public:
    const UiRect& GetRect() const override { return Object().Get<UiRect>(); }
    void BecameVisible() override { told += '+'; }
    void BecameInvisible() override { told += '-'; }

    // Signs are only appended, so the string keeps the whole history in order. A fresh scene
    // brings a fresh component and an empty string.
    std::string told;

private:
    // Joins the manager on creation, so the scene needs a RectsVisibleManager that can be
    // injected.
    void OnCreate() override { _manager->Add(*this, VisibleRectPriority::Low); }

    Inject<RectsVisibleManager> _manager;

    BOOST_DESCRIBE_CLASS(Watched, (Component), (), (), (_manager))
};

/// Names its sticker to the streamed picture beside it as the scene starts, as a reward's card does on the map before
/// the animators above it have first played.
class ShowsSticker : public Component {
public:
    std::string sticker;

private:
    // Runs at start and not at creation, when the UIStreamingImage on the same object is already
    // there to take the name.
    void OnStart() override { Object().Get<UIStreamingImage>().SetImage(sticker); }

    BOOST_DESCRIBE_CLASS(ShowsSticker, (Component), (sticker), (), ())
};

// GoogleTest builds a new fixture for each test, so no test sees the app, scene or bus
// subscriptions of another. A second load within one test replaces only the scene.
class MenuParts : public testing::Test {
protected:
    /// A screen-wide scroll "View" over "Content".
    UIMenuScroll& LoadScroll(int width, std::string_view manager = "{}") {
        // The inner call fills in WIDTH and the outer one MANAGER. Both markers are in capitals,
        // so the key RectsVisibleManager keeps its name while its value is replaced.
        app.Load(ReplaceAll(ReplaceAll(R"(
use: templates/scene
RectsVisibleManager: MANAGER
RectsBinarySearch: {_viewPort: View, _root: Content}
children:
  View:
    use: templates/ui/canvas
    UIMenuScroll: {_menuContent: Content, _rootRect: .}
    FixedArrows: {_left: Left, _right: Right, _scroll: .}
    children:
      Left: {Button: {}}
      Right: {Button: {}}
      Content:
        UiRect: {anchor: left, pivot: [0, 0.5], size: [WIDTH, 400], catchesPointer: true}
        children:
          Near: {UiRect: {anchor: left, pos: [200, 0], size: 100}, Watched: {}}
          Far: {UiRect: {anchor: left, pos: [3000, 0], size: 100}, Watched: {}}
)",
                                       "WIDTH", std::to_string(width)),
                            "MANAGER", manager));
        // The first frames are spent here, so callers start from a laid out scroll. The reference
        // belongs to this scene: fetch it again after another load.
        app.Step(6);
        return app.Get<UIMenuScroll>("View");
    }

    /// Drags left by 20 pixels a frame, and rests before letting go.
    void Swipe(int frames, int restFrames) {
        Vec2 finger(1000, 360);
        Input::Current().PointerDown(0, finger);
        // The finger moves before its position is sent, and the loop's increment steps a frame
        // after each move. Eleven frames take it from 1000 to 780, of which the content follows
        // 200, not 220, as the first test expects.
        for (int frame = 0; frame < frames; ++frame, app.Step())
            Input::Current().PointerMove(0, finger -= Vec2(20, 0));
        app.Step(restFrames);
        Input::Current().PointerUp(0, finger);
        // Two seconds let a glide die out, so the position read afterwards is a resting one.
        app.Run(2);
    }

    // Zero is the start, and scrolling towards the end makes it negative, down to the screen's
    // width less the content's.
    float Position() const { return app.Get<UiRect>("Content").AnchoredPosition().x; }
    EventBus& Bus() const { return app.Object(".").GetContainer().Resolve<EventBus>(); }

    // The scene text names components by their class, so the three helpers have to be registered
    // beside the real features before a scene is loaded.
    TestApp app{[](Registry& registry) {
        RegisterFeatures(registry);
        registry.Add<FixedArrows, Watched, ShowsSticker>();
    }};
};

TEST_F(MenuParts, AScrollGlidesOnlyAfterAMovingFingerAndStopsAtItsEnds) {
    UIMenuScroll& scroll = LoadScroll(4000);
    Swipe(11, 5);
    EXPECT_NEAR(Position(), -200, 1);
    // With no rest the finger is still moving when it lifts. A glide that begins at 20 pixels a
    // frame and keeps 53/60 of its speed each frame adds up to 20 / (7/60), about 171 pixels, so
    // the content rests near -571. The tolerance of 25 allows for about one frame's travel.
    Swipe(11, 0);
    // 1200 pixels a second, losing 7 sixtieths of that each frame.
    EXPECT_NEAR(Position(), -400 - 1200.f / 7, 25);

    scroll.ScrollTo(-2600, true);
    // Only 120 pixels are left before the end at -2720, while thirty frames of swiping ask for
    // about 600, so the position has to be held exactly at the limit.
    Swipe(30, 0);
    EXPECT_EQ(Position(), 1280 - 4000);
    const Promise<> back = scroll.ScrollToStartAsync(1);
    app.Run(1.1f);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_EQ(Position(), 0);

    // Content of 1200 is narrower than the 1280 screen and has nowhere to go, so even a fast swipe
    // leaves it at the start.
    LoadScroll(1200);
    Swipe(11, 0);
    EXPECT_EQ(Position(), 0);
}

TEST_F(MenuParts, ArrowsJumpToTheNearestPlaceThatIsFarEnough) {
    const UIMenuScroll& scroll = LoadScroll(4000);
    EXPECT_FALSE(app.Get<Button>("Left").IsInteractable());
    // From the start at 640 the place at 900 is only 260 away and is passed over for 2000. On the
    // way back 900 is 1100 from 2000 and is taken, but then 640 is again only 260 away, so the
    // last Left changes nothing. The repeated Right at 3360 likewise has no place to go to.
    for (const auto& [arrow, cursor] :
         {std::pair("Right", 2000), {"Right", 3360}, {"Right", 3360}, {"Left", 2000}, {"Left", 900}, {"Left", 900}}) {
        app.Get<Button>(arrow).Click();
        app.Step();
        EXPECT_EQ(scroll.GetContentCursor(), cursor);
    }
}

TEST_F(MenuParts, BothKindsOfVisibilityTellEachChangeOnce) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{}", "+-", "-+"}, {"{_binarySearch: .}", "++-", "-+"}, {"{_isEnabled: false}", "-", "-"}};
    for (const auto& [manager, near, far] : cases) {
        // Near, at 200, starts within the 1280 wide screen and Far, at 3000, outside it. Centring
        // 3000 swaps them: the left edge of the screen then stands at 3000 - 640 = 2360.
        LoadScroll(4000, manager).ScrollToContentAnchor(3000);
        app.Run(2);
        EXPECT_EQ(app.Get<Watched>("Near").told, near) << manager;
        EXPECT_EQ(app.Get<Watched>("Far").told, far) << manager;

        // The manager still had this rect registered a moment ago. Scrolling back after it is
        // destroyed makes visibility be worked out again without it; nothing is compared here, so
        // the step passes by not failing.
        app.Object("Far").Destroy();
        app.Get<UIMenuScroll>("View").ScrollMinBorder();
        app.Run(1);
    }
}

// Of a long list only what lies within a screen of sight loads its small copy, and what is in sight its full one; on
// a page that its animator keeps closed, both wait to be decoded until the page opens.
TEST_F(MenuParts, AStreamedPictureLoadsOnlyAroundTheScreenAndWaitsOnAClosedPage) {
    std::map<std::string, bool> loads;
    const PictureLoads& pictures = app->Get<PictureLoads>();
    app->Get<PictureLoads>().loaded +=
        [&](const Texture& texture) { loads[texture.File()->address] = pictures.waitingUntilShown > 0; };
    const auto card = [](int x, const std::string& sticker) {
        return "{UiRect: {anchor: left, pos: [" + std::to_string(x) +
               ", 0], size: 100}, Image: {}, UIStreamingImage: {_image: .}, ShowsSticker: {sticker: " + sticker + "}}";
    };
    app.Load(R"(
use: templates/scene
RectsVisibleManager: {}
children:
  Menu:
    use: templates/ui/canvas
    Animator: {states: {Street: {Closed.fade: 0}}}
    children:
      Open:
        UiRect: stretch
        children: {InSight: )" +
             card(200, "forest-owl") + ", Near: " + card(2200, "forest-deer") + ", Far: " + card(5000, "forest-ant") +
             R"(}
      Closed:
        UiRect: stretch
        children: {Card: )" +
             card(200, "forest-snail") + "}\n");
    app.Run(1);
    const auto told = [&](const std::string& address) {
        const auto found = loads.find(address);
        // An address that never loaded is told apart from one that loaded with nothing waiting,
        // which a plain lookup with [] would blur by adding a false entry.
        return found == loads.end() ? "not loaded" : found->second ? "waits" : "decoded ahead";
    };
    // The screen ends at 1280 and one more screen at 2560. So 200 is in sight and gets both
    // copies, 2200 is near and gets the small one, and 5000 gets neither. The snail also stands at
    // 200, but on the page whose fade is 0.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"forest-owl", "decoded ahead", "decoded ahead"},
        {"forest-deer", "decoded ahead", "not loaded"},
        {"forest-ant", "not loaded", "not loaded"},
        {"forest-snail", "waits", "waits"},
    };
    for (const auto& [sticker, small, full] : cases) {
        EXPECT_STREQ(told(std::string("StickersPreviewsLow/") + sticker + ".png"), small) << sticker;
        EXPECT_STREQ(told(std::string("StickersPreviews/") + sticker + ".png"), full) << sticker;
    }
    EXPECT_EQ(app.Get<Image>("InSight").image->Name(), "StickersPreviews/forest-owl.png");
    EXPECT_EQ(app.Get<Image>("Near").image->Name(), "StickersPreviewsLow/forest-deer.png");

    // 2400 lies inside the 2560 limit though still out of sight, so moving the card alone has to
    // start the load of its small copy.
    app.Get<UiRect>("Far").SetAnchoredPosition({2400, 0});
    app.Step(2);
    EXPECT_STREQ(told("StickersPreviewsLow/forest-ant.png"), "decoded ahead") << "once it has come near";
}

// The cards of a row, made while the scene runs, are all named before the row is laid out, when each stands where the
// first one does: only those that the layout puts within a screen of sight load their small copy and their themed
// pictures, and a far one keeps the template's picture until it is scrolled near.
TEST_F(MenuParts, TheCardsOfALaidOutRowLoadOnlyWithinAScreenOfSight) {
    std::set<std::string> loads;
    app->Get<PictureLoads>().loaded += [&](const Texture& texture) { loads.insert(texture.File()->address); };
    app.Load(R"(
use: templates/scene
RectsVisibleManagerInstaller: .
RectsVisibleManager: {}
children:
  Card:
    active: false
    UiRect: {size: 300}
    Image: {}
    UIStreamingImage: {_image: .}
    children: {Wall: {Image: map/wall-letters, ThemedPicture: {_format: "map/wall-{0}", _whenNear: true}}}
  View:
    use: templates/ui/canvas
    children:
      Content:
        UiRect: {anchor: left, pivot: [0, 0.5], size: [-1, 300]}
        Row: {}
)");
    app.Run(1);
    // As the street's factory does in a frame: the cards are made, named and dressed at once.
    const std::pair<const char*, const char*> named[] = {{"forest-owl", "syllables"}, {"forest-ant", "words"}};
    std::vector<SceneObject*> cards;
    for (int i = 0; i < 12; ++i) {
        SceneObject& card = app.Object("Card").Instantiate(app.Object("Content"));
        // The template is inactive, so its copy has to be switched on before it can take part in
        // the row.
        card.SetActive(true);
        cards.push_back(&card);
        if (i == 1 || i == 11) {
            // The comparison serves as the index: card 1 takes entry 0, the owl, and card 11 entry
            // 1, the ant.
            const auto& [sticker, theme] = named[i == 11];
            card.Get<UIStreamingImage>().SetImage(sticker);
            ThemedDecoration::Dress(card, theme);
        }
    }
    // No frame has passed since the first card was made, so these are the first in which the row
    // can be laid out. With cards 300 wide, card 1 begins near 300, while card 11 begins at 3300
    // or beyond, past the 2560 limit.
    app.Step(2);
    EXPECT_TRUE(loads.contains("StickersPreviewsLow/forest-owl.png"));
    EXPECT_TRUE(loads.contains("map/wall-syllables.png"));
    EXPECT_FALSE(loads.contains("StickersPreviewsLow/forest-ant.png")) << "a card two screens off";
    EXPECT_FALSE(loads.contains("map/wall-words.png"));
    const auto wall = [](const SceneObject* card) { return card->FindChild("Wall")->Get<Image>().image->Name(); };
    EXPECT_EQ(wall(cards[1]), "map/wall-syllables.png");
    EXPECT_EQ(wall(cards[11]), "map/wall-letters.png");

    // Shifting the row by 2000 brings card 11 from about 3300 to about 1300, just outside the
    // screen but within one screen of it.
    app.Get<UiRect>("Content").SetAnchoredPosition({-2000, 0});
    app.Step(2);
    EXPECT_TRUE(loads.contains("StickersPreviewsLow/forest-ant.png")) << "once it has come near";
    EXPECT_EQ(wall(cards[11]), "map/wall-words.png");
}

TEST_F(MenuParts, ARestartedTrackerStillCountsItsEarlierSamples) {
    app.Step();
    VelocityTracker tracker(0, 3);
    // No frame is stepped between samples, so each counts as one frame of 1/60 second. The window
    // of three drops the leap from 0 to 100 and keeps three moves of 1, which is 60 a second.
    for (const float position : {100.f, 101.f, 102.f, 103.f})
        tracker.Track(position);
    EXPECT_NEAR(tracker.GetVelocity(), 60, 0.1f);
    tracker.Suppress(-1);
    // A quarter is taken off, 60 * 0.75 = 45, which also shows that the negative call before it
    // left no trace.
    tracker.Suppress(0.25f);
    EXPECT_NEAR(tracker.GetVelocity(), 45, 0.1f);
    tracker.Restart(0);
    EXPECT_EQ(tracker.GetVelocity(), 0);
    // The window now holds the moves 1, 1 and 0, whose mean of 2/3 a frame gives 40. The earlier
    // quarter is no longer taken off, or this would be 30.
    tracker.Track(0);
    EXPECT_NEAR(tracker.GetVelocity(), 40, 0.1f);
}

TEST_F(MenuParts, ABarOfTogglesAndItsLevelFollowEachOther) {
    app.Load(R"(
use: templates/scene
Animator: {states: {A: {index: 0}, B: {index: 1}}}
StateIndexAnimator: {}
UIToggleAnimatorState: First
UIToggleAnimatorNavigationListener: {}
ToggleGroup: {}
children:
  First: {Toggle: {}, UIToggleStateIndex: 0}
  Second: {Toggle: {_on: true}, UIToggleStateIndex: 1}
)");
    auto& level = app.Get<StateIndexAnimator>();
    auto& second = app.Get<Toggle>("Second");
    // The scene text switches Second on, but the level starts at index 0, and the level wins.
    EXPECT_FALSE(second.IsOn());
    second.SetOn(true);
    EXPECT_EQ(level.GetStateIndex(), 1);
    app.Get<UIToggleAnimatorState>().ResetToDefault();
    EXPECT_EQ(level.GetStateIndex(), 0);

    // Now the change begins at the level, and the navigation event is sent before the toggles are
    // read.
    level.SetStateIndex(1);
    Bus().Send(UINavigationBusEvent());
    EXPECT_TRUE(second.IsOn());
    EXPECT_FALSE(app.Get<Toggle>("First").IsOn());
}

TEST_F(MenuParts, TheFadeTurnsBackFromWhereItIsAndTheSafeAreaMovesTheEdges) {
    app.Load(R"(
use: templates/scene
children:
  Menu:
    use: templates/ui/canvas
    CanvasGroup: {}
    MainUIFadeController: {_fadeGroups: [.], _canvases: [.]}
    children:
      Safe: {UiRect: stretch, ScaleRectToSafeArea: {}}
)");
    const auto& group = app.Get<CanvasGroup>("Menu");
    Bus().Send(MainUIVisibleBusEvent{false});
    app.Run(0.1f);
    const float turning = group.alpha;
    Bus().Send(MainUIVisibleBusEvent{true});
    app.Step();
    // One frame after turning back, the alpha must be at or just above where it was caught. A fade
    // that restarted from 0 or jumped to 1 would fall outside this range.
    EXPECT_THAT(group.alpha, testing::AllOf(testing::Ge(turning), testing::Lt(turning + 0.1f)));
    Bus().Send(MainUIVisibleBusEvent{false});
    app.Run(0.4f);
    EXPECT_FALSE(app.Get<Canvas>("Menu").IsEnabled());

    UiLayout::Current().unsafeEdges = {.left = 40, .bottom = 10, .right = 20};
    app.Step();
    EXPECT_THAT(app.Get<UiRect>("Safe").Size(), IsAt(1220, 730));
}

} // namespace
} // namespace Ruridid
