/*
 * Runs the map inside the whole app and checks the order of its arrival steps, its navigation
 * paths, game cards, the launch of a game and its idle prompts. For arrivals one component plays
 * all the scenario's helpers and writes a word per call into a log, so a sequence is compared as
 * one string. The questionnaire promise holds the arrival open until a test completes it. The
 * other tests use the scenario as the scene has it, let time pass and read scene state, bus events
 * or sounds.
 */
#include "map/MapFixture.h"

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "map/MapEvents.h"
#include "map/freeplay/CategoriesUIController.h"
#include "map/menu/UIMenuScroll.h"
#include "map/scenario/GameMapScenario.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;

/// Takes every step of an arrival, and writes down what it is asked.
class Steps : public Component,
              public IMapRewardScenario,
              public IRewardsNotification,
              public IMapTutorials,
              public IUserProfileRunner,
              public IMapPromo,
              public IMapDailyBonus,
              public IMapRateUs,
              public IMapCloudSync {
public:
    std::string log;
    // Stays pending until a test sets its result, so the log can be read before and after that
    // point.
    PromiseCompletionSource<> questionnaire;
    bool failsInRewards = false;

private:
    void Note(std::string_view step) { log.append(step).append(" "); }
    // The promise returned is already complete, so a noted step never holds up the next one.
    Promise<> Take(std::string_view step) {
        Note(step);
        return {};
    }

    void OnCreate() override {
        // The brackets in the log show which steps run while the tutorial event says that
        // something is running.
        _bus->Subscribe<UITutorialBusEvent>(
            Bind(this, [this](const UITutorialBusEvent& event) { Note(event.isRunning ? "[" : "]"); }));
    }
    void CacheConditions() override { Note("cache"); }
    Promise<> RunRewardScenario(RewardScenarioArgs args) override {
        // Thrown before anything is noted, so a failed reward step leaves no word of its own in
        // the log.
        if (failsInRewards)
            throw std::runtime_error("no stars");
        return Take("stars:" + args.gameId);
    }
    Promise<> RunTrainerProgressScenario(RewardScenarioArgs args) override {
        return Take(args.unlockTrainerGame ? "progress" : "no-progress");
    }
    void UpdateNotification() override { Note("badge"); }
    // Replaces whatever path the arrival was given, which is why a map opened at "Rewards" ends up
    // at the trainer list.
    void ProcessArgs(RunGameMapArgs& args, TutorialRunPoint) override { args.SetNavigationPath("Games/Trainer/All"); }
    void ProcessRewardArgs(const RunGameMapArgs&, RewardScenarioArgs& args, TutorialRunPoint) override {
        // Read later by RunTrainerProgressScenario, where it turns the logged word into
        // "no-progress".
        args.unlockTrainerGame = false;
    }
    void LoadScenario(const RunGameMapArgs&, TutorialRunPoint point) override { Note(Format("load{0}", point)); }
    Promise<> RunScenario(RunGameMapArgs, TutorialRunPoint point) override { return Take(Format("run{0}", point)); }
    Promise<> RunIfNot(RunGameMapArgs) override { return Take("ask"); }
    Promise<> WaitRunComplete() override { return questionnaire.promise; }
    void Initialize() override { Note("button"); }
    Promise<> ForceRunPromo() override { return Take("promo"); }
    Promise<> CheckConditionsAndRun(Ref<IMapRewardScenario>) override { return Take("bonus"); }
    Promise<> CheckConditionsAndShow() override { return Take("rate"); }
    Promise<> SyncOnArrival() override { return Take("cloud"); }

    Inject<EventBus> _bus;

    BOOST_DESCRIBE_CLASS(Steps, (Component), (), (), (_bus))
};

class Arrival : public MapFixture {
protected:
    // The type has to be registered before the scene text that names it is loaded.
    Arrival() : MapFixture([](Registry& registry) { registry.Add<Steps>(); }) {}

    Steps& Load(RunGameMapArgs args) {
        Start();
        // Each dot points a field at the object itself, where Steps sits, so all eight helpers are
        // the same component.
        app.Load(R"(
use: scenes/game-map
Steps: {}
GameMapScenario:
  {_rewardScenario: ., _tutorialController: ., _notificationController: ., _userProfileScenarioRunner: .,
   _promoController: ., _dailyBonusController: ., _rateController: ., _cloudSavesController: .}
)");
        auto& runner = The<GameMapScenarioRunner>();
        const Promise<> load = runner.LoadAsync(std::move(args));
        // Checked before the load is awaited: the menu must not scroll while the map is loading.
        EXPECT_FALSE(The<UIMenuScroll>().IsEnabled());
        app.RunUntil([&] { return load.IsCompleted(); });
        // Runs only after loading is complete. The run then stops at the questionnaire, so callers
        // get Steps back with the arrival half done.
        runner.RunScenario();
        app.Run(0.2f);
        return The<Steps>();
    }
};

TEST_F(Arrival, RunsItsStepsInOrderAfterTheQuestionnaire) {
    Steps& steps = Load({"Rewards", "a", true});
    EXPECT_EQ(Path(), "Games/Trainer/All");
    // Taking the log empties it, so the next comparison sees only what follows the questionnaire.
    EXPECT_EQ(std::exchange(steps.log, ""), "load1 ask button ");
    steps.questionnaire.SetResult();
    // No step of the app is needed here: with all other promises complete, setting the result
    // carries the run through to its end. The "a" after "stars:" is the game id passed to Load.
    EXPECT_EQ(steps.log, "[ run1 cache stars:a badge no-progress load2 run2 ] promo bonus rate cloud ");
}

TEST_F(Arrival, ForcesThePromotionOnlyWhenAllowed) {
    Steps& steps = Load({});
    steps.questionnaire.SetResult();
    EXPECT_THAT(steps.log, testing::EndsWith("] bonus rate cloud "));
}

TEST_F(Arrival, AFailedStepClosesItsBlockAndEndsTheRun) {
    Steps& steps = Load({});
    // Early enough although Load has started the run, because the rewards come after the
    // questionnaire.
    steps.failsInRewards = true;
    steps.questionnaire.SetResult();
    app.Step();
    // The closing bracket still comes after the failure, while "badge" and everything later is
    // absent.
    EXPECT_THAT(steps.log, testing::EndsWith("[ run1 cache ] "));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("no stars")));
}

/// Stands in for a game, and keeps what it was started with.
class StartedGame : public Component, public IScenarioRunner<RunMinigameArgs> {
public:
    Promise<> LoadAsync(RunMinigameArgs runArgs) override {
        args = std::move(runArgs);
        return {};
    }
    void RunScenario() override {}

    RunMinigameArgs args;

    BOOST_DESCRIBE_CLASS(StartedGame, (Component), (), (), ())
};

class GameMap : public MapFixture {
protected:
    GameMap() : MapFixture([](Registry& registry) { registry.Add<StartedGame>(); }) {}

    SceneObject& Card(std::string_view id) const {
        return The<CategoriesUIController>().FindMiniGameUIController(id)->Object();
    }
    bool Glows(std::string_view id) const { return Card(id).FindChild("Glow")->Get<Canvas>().IsEnabled(); }
    std::string PictureOf(std::string_view id) const {
        return Card(id).FindDescendant("Preview")->Get<Image>().image->Name();
    }
};

TEST_F(GameMap, PathsAreWalkedAsFarAsTheyMatchAndReportedOncePerChange) {
    Start();
    Arrive();
    std::vector<std::string> reports;
    // Subscribed after the arrival, so the list holds only the changes made by the loop below.
    Service<EventBus>().Subscribe<UINavigationBusEvent>(
        Bind(this, [&](const UINavigationBusEvent& event) { reports.push_back(event.navigationPath); }));
    for (const char* path : {"Games\\Trainer\\All", "", "Games/Trainer/Nowhere", "Games//Minigames",
                             "Nowhere/Minigames", "Games/Trainer/Selected/L3-2", "Rewards/Stars", "Games/Nowhere"}) {
        The<GameMapNavigation>().NavigateToPath(path, false);
        app.Run(0.5f);
    }
    // Eight paths give four reports. The first is reported with forward slashes, so backslashes
    // separate too. The last, "Games/Nowhere", matches only its first part, yet still leads from
    // the rewards back to a page under "Games".
    EXPECT_THAT(reports,
                ElementsAre("Games/Trainer/All", "Games/Trainer/Selected", "Rewards/Stars", "Games/Trainer/Selected"));
    // "L3-2" is a game of the third lesson, which has index 2 counting from zero.
    EXPECT_EQ(Course().SelectedTrainerIndex(), 2);
}

TEST_F(GameMap, APathToAGameLightsItsCardAndOnlyCardsInSightKeepTheirFullPictures) {
    Start();
    Arrive("Games/Minigames/dev");
    // An id without a card must leave the glow on the game chosen before.
    The<GameMapNavigation>().NavigateToPath("Games/Minigames/unknown", false);
    app.Run(1);
    EXPECT_TRUE(Glows("dev"));
    EXPECT_TRUE(Card("dev").FindDescendant("Dev")->Get<Canvas>().IsEnabled());
    EXPECT_FALSE(Card("dev").FindDescendant("New")->Get<Canvas>().IsEnabled());
    EXPECT_EQ(PictureOf("dev"), "map/no-preview.png");

    The<UIMenuScroll>().ScrollMinBorder();
    app.Run(2);
    // At this end of the menu "a" is in sight and "b" is not, so the same preview name resolves to
    // the full picture for one and the small one for the other.
    EXPECT_EQ(PictureOf("a"), "previews/transportation.png");
    EXPECT_EQ(PictureOf("b"), "previews-small/transportation.png");
    The<UIMenuScroll>().ScrollToEnd();
    app.Run(1);
    EXPECT_EQ(PictureOf("a"), "previews-small/transportation.png");

    The<GameMapNavigation>().NavigateToPath("Games/Minigames/b", false);
    // Nothing is stepped in between, so the glow has to move within the call itself.
    EXPECT_TRUE(Glows("b"));
    EXPECT_FALSE(Glows("dev"));
}

TEST_F(GameMap, AnUnfinishedGameRunsThePlaceholderOnceWithACopyOfItsPosition) {
    Start();
    // The row of "dev" names the scene "nowhere"; the placeholder provided here is what loads in
    // its stead.
    Assets::Current().Provide("scenes/placeholder.yaml", "StartedGame: {}");
    Progress().GetContentIndex("dev").SetIndex(5);
    Arrive();
    auto& run = Card("dev").FindChild("Run")->Get<Button>();
    run.Click();
    // Changed between the two clicks: finding 5 in the arguments shows that they were copied at
    // the first click and that the second did not replace them with 9.
    Progress().GetContentIndex("dev").SetIndex(9);
    run.Click();
    WaitForSwitch();
    ASSERT_EQ(World::Current().SceneName(), "placeholder");
    const RunMinigameArgs& args = The<StartedGame>().args;
    EXPECT_EQ(args.GetGameId(), "dev");
    EXPECT_EQ(args.GetContentMode(), MinigameContentMode::Words);
    EXPECT_EQ(args.GetContentIndex().GetIndex(), 5);
}

TEST_F(GameMap, IdlePromptsWaitAFullPeriodAfterAnythingElse) {
    constexpr float kPeriod = 18;
    Start();
    Arrive();
    int prompts = 0;
    AudioMixer::Current().started +=
        Bind(this, [&](const PlayingSound& sound) { prompts += sound.group == AudioGroup::IdleVoice; });
    auto& audio = Service<TovuAudio>();
    // Half a second over the period, enough for one prompt and too little for a second.
    app.Run(kPeriod + 0.5f);
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(audio.IsChannelBusy(AudioGroup::IdleVoice));

    Service<EventBus>().Send(UITrainerCompleteBusEvent());
    EXPECT_FALSE(audio.IsChannelBusy(AudioGroup::IdleVoice));
    app.Run(kPeriod + 1);
    Answer("StarsAdvice", "Cancel");
    // Answer already ran 0.5 s after its click, so this makes 17.5 s, just short of the period.
    // The 1.5 s that follow bring it to 19 and the second prompt.
    app.Run(kPeriod - 1);
    EXPECT_EQ(prompts, 1);
    app.Run(1.5f);
    EXPECT_EQ(prompts, 2);

    Click("RewardsButton");
    // With the rewards open, a wait longer than the period brings no further prompt.
    app.Run(kPeriod + 1);
    EXPECT_EQ(prompts, 2);
}

} // namespace
} // namespace Ruridid
