/*
 * Checks when the pointing finger appears, where it moves and what the tutorial's blackout lets
 * through. The hint tests enter a stub game with three named places, send requests on the bus and
 * read the controller's state. The tutorial tests load a menu without a game and call the blackout
 * and finger services directly, with clicks logged as text. Several tests destroy the target
 * midway, as the finger and the hole must then stay where it was.
 */
#include "engine/platform/DateTime.h"
#include "engine/ui/Image.h"
#include "kit/splines/TovuSpline.h"
#include "minigames/MinigameFixture.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "minigames/framework/hints/TutorialBlackout.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "shell/scenes/ScenarioTestRunner.h"
#include "support/Await.h"
#include "support/TestScreen.h"

namespace Ruridid {

namespace {

// Tests join text to both ends of this. It opens with a line break, so top-level keys can be put
// in front, and ends inside `children`, so a line indented by two spaces becomes one more child.
constexpr const char* kScene = R"(
StubGame: {}
children:
  From: {at: [-3, 1]}
  To: {at: [4, -2]}
  Path: {TovuSpline: {points: [{position: [-2, -3, 0]}, {position: [6, 2, 0]}]}}
)";

class HintsTest : public MinigameFixture {
protected:
    HintsTest() : MinigameFixture({}, {.screenSize = {1024, 768}}) {}

    /// Whether the request brings the finger out. It is then stopped.
    template <class TEvent>
    bool Shows(const TEvent& request) {
        // The state is read without running a frame, so a hint that starts with a delay counts as
        // not shown. The stop is sent in either case and also calls off a hint that is still
        // waiting.
        Bus().Send(request);
        const bool shown = IsShown();
        Bus().Send(StopHintArgs());
        return shown;
    }

    // Any state but None counts, so a touch and a drag look the same here.
    bool IsShown() { return The<VirtualFingerController>().GetState() != VirtualFingerState::None; }
    RunTouchHintArgs Touch() { return {app.Object("To"), 0}; }
    RunDragHintArgs Drag() { return {app.Object("From"), app.Object("To")}; }
    RunDragPathHintArgs Path() { return {app.Get<TovuSpline>("Path")}; }
    Vec3 PlaceOf(std::string_view name) { return app.Object(name).Position(); }
};

// No StartMinigameArgs is sent here: the game's id must be known from its initialisation.
TEST_F(HintsTest, AreForTheFirstRoundOfTheFirstRuns) {
    // `completed` is the number of finished runs before this pass. Touch and drag show for 0 to 3
    // and no longer at 4, while the path shows only at 0.
    for (int completed = 0; completed <= 4; ++completed) {
        SCOPED_TRACE(completed);
        Enter(kScene);
        EXPECT_EQ(Shows(Touch()), completed < 4);
        EXPECT_FALSE(Shows(Touch())) << "a touch is shown once";
        EXPECT_EQ(Shows(Drag()), completed < 4);
        EXPECT_EQ(Shows(Path()), completed == 0);
        // Ends round 0 of 3; from here on neither drag nor path may show, even in the very first
        // run.
        Bus().Send(CompleteRoundArgs{0, 3});
        EXPECT_FALSE(Shows(Drag()) || Shows(Path()));
        // The stub game is not played to its end, so the count is raised by hand, after the
        // checks, for the next pass to see.
        Progress().GetOrAddGame("game").IncrementCompleteCount(1, DateTime::Now());
    }
    EXPECT_EQ(Progress().FindGame(""), nullptr);
}

TEST_F(HintsTest, AForcedHintShowsToAnOldHand) {
    // Recorded under "placeholder" because the game is started by the test runner here, not by
    // Enter.
    Progress().GetOrAddGame("placeholder").IncrementCompleteCount(9, DateTime::Now());
    app.Load(std::string("use: templates/minigame\ndatabase: Letters\nforceHint: true") + kScene);
    Await(app, The<ScenarioTestRunner>().LoadAsync());
    EXPECT_TRUE(Shows(Drag()));
    // Forcing lifts the limit on runs for the drag but not for the path.
    EXPECT_FALSE(Shows(Path()));
}

TEST_F(HintsTest, TheDelayedHintWaitsAndCanBeCalledOff) {
    Enter(std::string(kScene) + "  Hints: {TouchHintController: ~, MinigameChooseCorrectHintsController: {}}");
    // The request is delayed, so nothing shows at once, and the stop sent by Shows cancels it.
    // Three seconds later there is still no finger, though 2.1 seconds are enough for the request
    // below, which is not stopped.
    EXPECT_FALSE(Shows(Touch()));
    app.Run(3);
    EXPECT_FALSE(IsShown());
    Bus().Send(Touch());
    app.Run(2.1f);
    EXPECT_TRUE(IsShown());
}

TEST_F(HintsTest, TheSecondFamilyIgnoresRoundsAndTapsOnce) {
    namespace Always = Minigames::Archaeologist;
    Enter(kScene);
    // With a round completed, the first family would refuse a drag; this one still shows its tap
    // and its drag.
    Bus().Send(CompleteRoundArgs{0, 3});
    EXPECT_TRUE(Shows(Always::RunTapHintArgs(Vec3(), 0)));
    EXPECT_FALSE(Shows(Always::RunTapHintArgs(Vec3(), 0)));
    Bus().Send(Always::RunDragHintArgs{app.Object("From"), app.Object("To")});
    EXPECT_TRUE(IsShown());
    // The stop for taps also takes away the finger of a drag.
    Bus().Send(Always::StopTapHintArgs());
    EXPECT_FALSE(IsShown());
}

TEST_F(HintsTest, TheFingerFollowsItsTargetAndStaysWhereThatWasDestroyed) {
    Enter(kScene);
    Bus().Send(Touch());
    // The target moves after the request, so reaching (5, 3) proves that the finger follows it and
    // does not keep the place it was first given.
    app.Object("To").SetPosition(Vec2(5, 3));
    app.Step(2);
    app.Object("To").Destroy();
    app.Step(3);
    EXPECT_THAT(PlaceOf("Tapping"), IsAt(5, 3));

    // Saved now, since the button cannot be looked up once it is destroyed. This repeats the check
    // for a target in the interface.
    const Vec3 button = PlaceOf("RepeatButton");
    The<VirtualFingerController>().RunTouch(app.Get<UiRect>("RepeatButton"), 0);
    app.Object("RepeatButton").Destroy();
    app.Step(3);
    EXPECT_THAT(PlaceOf("Tapping"), IsAt(button.x, button.y));
}

TEST_F(HintsTest, TheFingerDragsFromEndToEnd) {
    Enter(kScene);
    Bus().Send(Drag());
    // The finger still rests on its start after 0.2 seconds, and two seconds later it is at the
    // end.
    app.Run(0.2f);
    EXPECT_THAT(PlaceOf("Dragging"), IsAt(-3, 1));
    app.Run(2);
    EXPECT_THAT(PlaceOf("Dragging"), IsAt(4, -2));
    // Sent while the drag is running, which it replaces. Two steps later the finger is on the
    // path's last point, (6, 2), and 0.6 seconds after that on its first, (-2, -3).
    Bus().Send(Path());
    app.Step(2);
    EXPECT_THAT(PlaceOf("Dragging"), IsAt(6, 2));
    app.Run(0.6f);
    EXPECT_THAT(PlaceOf("Dragging"), IsAt(-2, -3));
}

class TutorialTest : public MinigameFixture {
protected:
    // 72 canvas units make one world unit: Play at (-288, 72) is at (-4, 1) in the world and Other
    // at (288, 0) is at (4, 0). The tests below use these world places.
    TutorialTest() {
        app.Load(R"(
use: templates/scene
children:
  Menu:
    use: templates/ui/canvas
    children:
      Play: {use: templates/ui/round-button, glyph: play, UiRect: {pos: [-288, 72]}}
      Other: {use: templates/ui/wide-button, UiRect: {pos: [288, 0]}}
  Tutorial: {use: templates/tutorial}
)");
        app.Get<Button>("Play").click += [this] { clicks += "play "; };
        app.Get<Button>("Other").click += [this] { clicks += "other "; };
        app.Step();
    }

    std::string clicks;
};

TEST_F(TutorialTest, TheBlackoutLetsOnlyItsButtonBePressed) {
    auto& blackout = Service<TutorialBlackout>();
    const SceneObject &play = app.Object("Play"), &other = app.Object("Other");
    Await(app, blackout.ShowAsync(play.Get<Image>(), play.Get<Button>()));
    // Showing the blackout does not yet allow presses; even the chosen button stays dead until
    // SetInteractions(true).
    Tap(play);
    blackout.SetInteractions(true);
    Tap(other);
    // A press that begins on Play and is released over Other must click neither.
    Input::Current().PointerDown(0, OnScreen(play));
    Input::Current().PointerMove(0, OnScreen(other));
    Input::Current().PointerUp(0, OnScreen(other));
    EXPECT_EQ(clicks, "");
    Tap(play);
    EXPECT_EQ(clicks, "play ");

    // Both images are uncovered but one button is given, so a tap on Other's hole clicks Play and
    // the log becomes "play play ". After HideAsync the same tap reaches Other.
    Await(app, blackout.ShowAsync({play.Get<Image>(), other.Get<Image>()}, play.Get<Button>()));
    Tap(other);
    Await(app, blackout.HideAsync());
    Tap(other);
    EXPECT_EQ(clicks, "play play other ");
}

TEST_F(TutorialTest, TheHoleShowsItsTargetUndimmed) {
    TestScreen screen;
    screen.Draw();
    // Colours taken before the blackout serve as the reference: Other's must come back unchanged
    // and Play's must differ.
    const Color32 play = screen.At(-4, 1), other = screen.At(4, 0);
    Await(app, Service<TutorialBlackout>().ShowAsync(app.Get<Image>("Other"), nullptr));
    screen.Draw();
    EXPECT_EQ(screen.At(4, 0), other);
    EXPECT_NE(screen.At(-4, 1), play);
}

TEST_F(TutorialTest, TheFingerResumesAWaitingLoopAndOutlivesItsTarget) {
    auto& finger = Service<TutorialFinger>();
    // The 30 is the angle, found again on the anchor at the end. The loop is cached and stopped
    // while it still waits, so a second later the finger is off.
    finger.RunTouchCycleDelayed(app.Get<UiRect>("Play"), 30);
    finger.CacheTargetAndStopCycle();
    app.Run(1);
    EXPECT_FALSE(finger.IsEnabled());

    // Resumes with the cached target and angle, without being given them again.
    finger.RunLastCachedTouchCycle();
    Await(app, Service<TutorialBlackout>().ShowAsync(app.Get<Image>("Play"), nullptr));
    app.Object("Play").Destroy();
    app.Step(3);
    EXPECT_THAT(app.Object("TutorialAnchor").Position(), IsAt(-4, 1));
    EXPECT_THAT(app.Object("SingleHole").Position(), IsAt(-4, 1));
    EXPECT_EQ(app.Object("TutorialAnchor").LocalAngle(), 30);
}

} // namespace

} // namespace Ruridid
