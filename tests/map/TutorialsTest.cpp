/*
 * Checks when the map's tutorials fall due, in what order they run and how they hold the
 * interaction lock, then how the finger hints behave on an open map. The early tests load a small
 * scene of counting stubs and call the controller directly, while most later ones open the map
 * itself and press its buttons. Stored progress decides what is due, so a test sets it before the
 * map opens or changes it in place and asks again. Tutorials and hints go on as the app runs, so
 * most expectations follow a timed run or a wait for a condition.
 */
#include "core/async/Timeline.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/hero/HeroSkins.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "map/GuidanceFixture.h"
#include "map/MapEvents.h"
#include "map/hints/HintRules.h"
#include "map/lessons/RuntimeTrainers.h"
#include "map/menu/GameMapNavigation.h"
#include "map/rewards/RewardUIController.h"
#include "map/rewards/RewardsUIController.h"
#include "map/tutorial/GameMapTutorial.h"
#include "map/tutorial/TutorialClicks.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "shell/InteractionLock.h"
#include "shell/events/EventBus.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A tutorial that lasts one second and counts its starts. The count goes up before the wait, so a
// run that fails or has not finished is counted too.
class StubTutorial : public GameMapTutorialScenario {
public:
    bool fails = false;
    int runs = 0;

private:
    Promise<> OnRunScenario(TutorialRunArgs) override {
        ++runs;
        // The flag is read after the wait, so a failure comes in the middle of a run, when the
        // lock is already held, and a test may still set the flag after loading.
        co_await Timeline::Delay(1);
        if (fails)
            throw std::runtime_error("broken");
    }

    BOOST_DESCRIBE_CLASS(StubTutorial, (Component), (fails), (), ())
};

class TutorialsTest : public GuidanceFixture {
protected:
    TutorialsTest() : GuidanceFixture([](Registry& registry) { registry.Add<StubTutorial>(); }) {}

    /// Tutorials A and B at the start point and C at the reward point, all due until they are complete.
    GameMapTutorialController& LoadStubs() {
        std::string yaml = "use: templates/scene\nGameMapTutorialController: {}\nchildren:\n";
        // Only the first element names std::pair. That fixes the element type of the list, and the
        // braced pairs after it convert to it.
        for (const auto& [id, point] : {std::pair("A", "start-scene"), {"B", "start-scene"}, {"C", "reward"}})
            yaml += std::string("  ") + id + ": {StubTutorial: {}, GameMapFirstRunCondition: {}, GameMapTutorial: [" +
                    id + ", " + point + ", ., .]}\n";
        auto& controller = app.Load(yaml).Get<GameMapTutorialController>();
        // The subscription comes after the load, so the log holds only the lock changes that the
        // test itself brings about.
        Service<InteractionLock>().lockChanged += Bind(this, [this](bool isLocked) { locks.push_back(isLocked); });
        return controller;
    }

    // Loads and then runs the scenario of one point with the same arguments. The caller either
    // keeps the promise to see when the run ends or forgets it, and in both cases has to run the
    // app for the stubs to get past their wait.
    Promise<> RunPoint(TutorialRunPoint point, const RunGameMapArgs& args = {}) {
        The<GameMapTutorialController>().LoadScenario(args, point);
        return The<GameMapTutorialController>().RunScenario(args, point);
    }

    int Runs(std::string_view id) const { return Get<StubTutorial>(id).runs; }
    bool IsFingerTapping() const { return The<TutorialFinger>().IsEnabled(); }

    std::vector<bool> locks;
};

TEST_F(TutorialsTest, DueTutorialsRunInOrderUnderOneLockAndOnlyOnce) {
    LoadStubs();
    const Promise<> run = RunPoint(TutorialRunPoint::StartScene);
    // Each stub takes one second, so at 1.5 s A has ended and B is halfway. The further second
    // takes B past its end at about 2 s.
    app.Run(1.5f);
    EXPECT_TRUE(Progress().IsTutorialComplete("A"));
    EXPECT_FALSE(Progress().IsTutorialComplete("B"));
    app.Run(1);
    EXPECT_TRUE(run.IsCompleted());

    // Nothing is due any more, so the promise is complete without running the app. The log still
    // holds one pair of changes, which shows that the lock was not released between A and B and
    // not taken for the empty run.
    EXPECT_TRUE(RunPoint(TutorialRunPoint::StartScene).IsCompleted());
    EXPECT_THAT(locks, ElementsAre(true, false));
    EXPECT_THAT((std::vector{Runs("A"), Runs("B"), Runs("C")}), ElementsAre(1, 1, 0));
}

TEST_F(TutorialsTest, AFailureReleasesTheLockAndCompletesNothing) {
    LoadStubs();
    Get<StubTutorial>("A").fails = true;
    RunPoint(TutorialRunPoint::StartScene).Forget();
    // Three seconds would be enough for both stubs, so the zero runs of B show that a failure ends
    // the whole sequence and not just the tutorial that failed.
    app.Run(3);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_THAT(locks, ElementsAre(true, false));
    EXPECT_FALSE(Progress().IsTutorialComplete("A"));
    EXPECT_EQ(Runs("B"), 0);
}

TEST_F(TutorialsTest, AForcedTutorialRunsAgainButOnlyAtItsOwnPoint) {
    LoadStubs();
    // With all three complete, none is due by itself, and only the forced id can start one.
    for (const char* id : {"A", "B", "C"})
        Service<UserProgressConfig>().CompleteTutorial(id);
    const auto args = Json::Read<RunGameMapArgs>(R"({"_forceTutorial":"C"})");
    // C is forced but belongs to the reward point, so the start point has nothing to run and
    // finishes at once.
    EXPECT_TRUE(RunPoint(TutorialRunPoint::StartScene, args).IsCompleted());
    RunPoint(TutorialRunPoint::Reward, args).Forget();
    // No time has passed since the reward point was run. The count of C is already 1 because the
    // stub counts before its wait.
    EXPECT_THAT((std::vector{Runs("A"), Runs("B"), Runs("C")}), ElementsAre(0, 0, 1));
}

TEST_F(TutorialsTest, TheFirstRewardsStatusAndTheAppliedStarsDecideWhatIsDue) {
    CompleteTutorials();
    OpenMap();
    // Progress is cleared once the map is open, so the tutorials are judged on fresh progress
    // without the map having started any of them.
    Progress() = {};
    Service<UserProgressConfig>().CompleteTutorial("FirstRun");
    // Asks each tutorial in the scene whether it is due but runs none, so the same scene can be
    // asked again after every change of progress.
    const auto due = [&] {
        std::vector<std::string> ids;
        for (const GameMapTutorial* tutorial : World::Current().SceneRoot().FindAllInChildren<GameMapTutorial>())
            if (tutorial->Check({}))
                ids.push_back(tutorial->GetTutorialId());
        return ids;
    };
    EXPECT_THAT(due(), IsEmpty());

    using enum UserRewardStatus;
    UserReward& first = Progress().GetOrAddReward(*Service<RewardsOrder>().GetFirstReward());
    // The answer changes between Owned and Unpacked: until the reward is unpacked its own tutorial
    // is due, and from then on the next one is.
    for (const auto& [status, id] : {std::pair(Rewarded, "FirstReward"),
                                     {Owned, "FirstReward"},
                                     {Unpacked, "GameFlow"},
                                     {Completed, "GameFlow"}}) {
        first.SetStatus(status);
        EXPECT_THAT(due(), ElementsAre(id));
    }

    first.SetStatus(None);
    // The stars match the price of the first costume exactly, yet they count only once they are
    // applied, so nothing is due before ApplyStars.
    Progress().AddBonusStars(The<HeroSkins>().GetDatabase().GetStarsSkins().front()->GetPrice());
    EXPECT_THAT(due(), IsEmpty());
    Progress().ApplyStars();
    EXPECT_THAT(due(), ElementsAre("FirstSkin"));
}

TEST_F(TutorialsTest, TheFirstRunOpensItsOwnPathAndIsStoredBeforeItsLastTap) {
    OpenMap({"Games/Trainer/All", ""});
    EXPECT_EQ(The<GameMapNavigation>().GetCurrentPath(), "Games/Minigames");
    ASSERT_TRUE(app.RunUntil([&] { return The<TutorialLessonsClick>().GetAwaitedButton(); }));
    // The tutorial is waiting for the lessons button, so a press on another button must not leave
    // the map.
    Press("WardrobeButton");
    EXPECT_EQ(World::Current().SceneName(), "game-map");
    EXPECT_FALSE(Progress().IsTutorialComplete("FirstRun"));

    Press("LessonsButton");
    ASSERT_TRUE(app.RunUntil([&] { return The<TutorialFirstLessonClick>().GetAwaitedButton(); }));
    // The second click is still awaited here, so completion does not depend on the player making
    // it.
    EXPECT_TRUE(Progress().IsTutorialComplete("FirstRun"));
}

TEST_F(TutorialsTest, ATutorialThatFallsDueOnAnotherPageOpensThePageOfItsButton) {
    CompleteTutorials("FirstSkin");
    Progress().AddBonusStars(100);
    Progress().ApplyStars();
    Progress().OwnStars();
    OpenMap({"Rewards/Stars", ""});
    ASSERT_TRUE(app.RunUntil([&] { return The<TutorialWardrobeClick>().GetAwaitedButton(); }));
    // The map was asked for the rewards page, so the tutorial itself must have changed the path
    // before it began to wait for its button.
    EXPECT_THAT(The<GameMapNavigation>().GetCurrentPath(), testing::StartsWith("Games"));
    Tap(Object("WardrobeButton"));
    WaitForSwitch();
    EXPECT_EQ(World::Current().SceneName(), "wardrobe");
}

TEST_F(TutorialsTest, AnAutomaticClickPressesTheButtonByItself) {
    app.Load(R"(
use: templates/scene
children:
  Guide: {use: templates/tutorial}
  Hud:
    use: templates/ui/canvas
    children:
      Go:
        use: templates/ui/round-button
        TutorialFingerButtonClick: {_button: ., _anchor: ., _focusTargets: [.], _autoClick: true})");
    // Both events write to one list. The difference between its two entries is how long the
    // automatic click holds the button down, about 0.2, and the size check guards the indexing.
    std::vector<double> moments;
    Get<Button>("Go").pressed += Bind(this, [&] { moments.push_back(Time::Now()); });
    Get<Button>("Go").click += Bind(this, [&] { moments.push_back(Time::Now()); });
    const Promise<> touch = The<TutorialFingerButtonClick>().TouchAsync(0);
    ASSERT_TRUE(app.RunUntil([&] { return touch.IsCompleted(); }));
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_NEAR(moments[1] - moments[0], 0.2, 0.03);
}

TEST_F(TutorialsTest, TheFlowDialogSaysOnePhraseAndItsTimerEndsWithItsShow) {
    app.Load("use: templates/scene\nchildren: {Ui: {use: templates/dialogs/layer, children: {Hint: {use: "
             "templates/dialogs/flow-hint}}}}");
    auto& dialog = The<UIGameFlowHintDialog>();
    dialog.ShowDialog({.flow = true, .timer = true}).Forget();
    app.Run(1);
    Press("Ok", 0.1f);
    EXPECT_FALSE(dialog.IsShowing());

    // The second show has no timer. It is still open after more than 20 s, so the timer of the
    // first show must have ended when Ok closed it.
    dialog.ShowDialog({.flow = false, .timer = false}).Forget();
    app.Run(0.5f);
    // Exactly one voice is playing, so the phrases of the two shows do not overlap.
    EXPECT_EQ(std::ranges::count(AudioMixer::Current().Playing(), AudioGroup::Voice, &PlayingSound::group), 1);
    EXPECT_FALSE(Object("Hint/Start").IsActive());
    app.Run(20);
    EXPECT_TRUE(dialog.IsShowing());
}

TEST_F(TutorialsTest, TheHintFollowsTheLocationAndWaitsForDialogsAndTutorials) {
    CompleteTutorials();
    OpenMap({"Games/Trainer/Selected", ""});
    ASSERT_TRUE(app.RunUntil([&] { return IsFingerTapping(); }));
    // The finger must go as soon as the first event is sent, with no frame in between. After the
    // second event it is still away at 0.4 s and back at 0.8 s, so the delay lies between the two.
    // Each call ends with the finger tapping, which the next call needs as its start.
    const auto expectPause = [&](const auto& begin, const auto& end) {
        Service<EventBus>().Send(begin);
        EXPECT_FALSE(IsFingerTapping());
        app.Run(1);
        Service<EventBus>().Send(end);
        app.Run(0.4f);
        EXPECT_FALSE(IsFingerTapping());
        app.Run(0.4f);
        EXPECT_TRUE(IsFingerTapping());
    };
    expectPause(UIDialogBusEvent{true}, UIDialogBusEvent{false});
    expectPause(UITutorialBusEvent{true}, UITutorialBusEvent{false});
    // The closing path is written with backslashes, so the hint must take both separators as the
    // same location.
    expectPause(UINavigationBusEvent{"Games/Trainer"}, UINavigationBusEvent{"Games\\Trainer\\Selected"});
}

TEST_F(TutorialsTest, TheRewardHintPointsAtTheFirstUnopenedCard) {
    CompleteTutorials();
    const auto& order = Service<RewardsOrder>().GetRewardOrder();
    Progress().AddBonusStars(order[1].stars);
    Progress().ApplyStars();
    Progress().OwnStars();
    // The first reward is finished and the second only owned, which makes index 1 the first card
    // that is still unopened.
    Progress().GetOrAddReward(order[0]).SetStatus(UserRewardStatus::Completed);
    Progress().GetOrAddReward(order[1]).SetStatus(UserRewardStatus::Owned);
    OpenMap({"Rewards/Stars", ""});
    ASSERT_TRUE(app.RunUntil([&] { return IsFingerTapping(); }));
    app.Run(3);
    const Vec3 card = The<RewardsUIController>().FindRewardController(order[1].reward->id)->GetRect().WorldCenter();
    EXPECT_THAT(Object("TutorialAnchor").Position(), IsAt(card.x, card.y));

    Progress().GetOrAddReward(order[1]).Unpack();
    // Unpacking alone is a change of data. The event that a dialog has closed gives the hint its
    // cue to look again, and one second is longer than its usual delay.
    Service<EventBus>().Send(UIDialogBusEvent{false});
    app.Run(1);
    EXPECT_FALSE(IsFingerTapping());
}

TEST_F(TutorialsTest, TheLessonHintEndsAfterTheFirstGameOfTheSecondLesson) {
    CompleteTutorials();
    OpenMap();
    auto& course = Service<RuntimeTrainers>();
    std::vector<bool> shown;
    for (int lesson = 0; lesson < 2; ++lesson) {
        for (RuntimeTrainerGame& game : course.Trainers()[lesson].games) {
            course.RefreshStatus(DateTime::Now());
            course.SelectCurrent();
            // The answer is taken before each game is completed. Two lessons of four games give
            // eight answers: true for the four games of the first lesson and the first of the
            // second, then false. The status and the selection are refreshed first so that the
            // condition sees the lesson being played.
            shown.push_back(The<GameMapLessonNextCondition>().CheckCondition());
            Service<UserProgressConfig>().CompleteGame(game.minigame.id, MinigameCompleteQuality::High,
                                                       ContentIndex("game"), DateTime::Now());
            course.Trainers()[lesson].ApplyGameIndex();
        }
    }
    EXPECT_THAT(shown, ElementsAre(true, true, true, true, true, false, false, false));
}

} // namespace
} // namespace Ruridid
