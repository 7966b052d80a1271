/*
 * Runs a stub game inside its surrounding scene to check scoring, round display, victory, leaving,
 * voices and music. The tests play the game's part: they send start, answer and round events on
 * the bus and end the game by completing the stub's promise. Victory then shows, and progress is
 * recorded only after it is closed, so tests wait for the switch to the map before reading it.
 * Leaving early or running under the test runner records nothing. The voice tests compare the
 * lines spoken with what the mixer is playing.
 */
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "minigames/MinigameFixture.h"
#include "minigames/framework/IDebugMiniGameScenario.h"
#include "minigames/framework/MinigameScenarioRunner.h"
#include "minigames/framework/placeholder/ChooseQualityView.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/GameMapNavigationBuilder.h"
#include "support/Await.h"

namespace Ruridid {

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Quality = MinigameCompleteQuality;

// A debug scenario that lasts until the test completes `end`, which lets the test pick both the
// moment and the result.
class StubDebugFinish : public Component, public IDebugMiniGameScenario {
public:
    Promise<MinigameCompleteResult> RunScenario() override { return end.promise; }

    PromiseCompletionSource<MinigameCompleteResult> end;

    BOOST_DESCRIBE_CLASS(StubDebugFinish, (Component), (), (), ())
};

class MinigameRunTest : public MinigameFixture {
protected:
    MinigameRunTest()
        : MinigameFixture([](Registry& registry) { registry.AddAs<StubDebugFinish>("StubDebugFinish"); }) {}

    /// '+' is a right answer, '0' one that does not score and '-' a mistake.
    void Answer(int questions, std::string_view answers) {
        // Starts the count afresh for each call. Praise is switched off for the answers below, so
        // no voice line mixes with the scoring.
        Bus().Send(StartMinigameArgs{Lesson(), questions, questions});
        for (const char answer : answers) {
            if (answer == '-')
                Bus().Send(MistakeArgs());
            else
                Bus().Send(SuccessArgs{.allowGratters = false, .allowScore = answer == '+'});
            // Also runs after the last answer, so the bar is read 0.8 seconds after the final
            // change.
            app.Run(0.8f);
        }
    }

    void FinishToVictory() {
        The<StubGame>().end.SetResult();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(app.RunUntil([&] { return The<MiniGameVictoryScreenDialog>().IsShowing(); }));
    }

    void Press(std::string_view name) {
        Tap(app.Object(name));
        app.Run(0.5f);
    }

    // The first tap only brings out the arrow and the second opens the dialog. The half second in
    // Press keeps the second tap within the arrow's time.
    void OpenLeaveDialog() {
        Press("LeaveButton");
        Press("LeaveButton");
    }
};

TEST_F(MinigameRunTest, ScoresAnswersIntoQuality) {
    // The figures fit a bar that starts at 4, its floor, gains 5 for a scoring answer and loses 2
    // for a mistake, a second mistake in a row being free. "+-++--++" then runs 9, 7, 12, 17, 15,
    // 15, 20, 25. With two questions, "+++" stops at 14, as the third right answer adds nothing. A
    // hidden bar stays at 4, and the same answers give Normal where a visible one gives High.
    const struct {
        int questions;
        const char* answers;
        bool hidden;
        float bar;
        Quality quality;
    } cases[] = {
        {5, "+-++--++", false, 25, Quality::Normal},
        {5, "--00", false, 4, Quality::Low},
        {5, "+", false, 9, Quality::Low},
        {3, "+++-", false, 17, Quality::High},
        {3, "+++-", true, 4, Quality::Normal},
        {2, "+++", false, 14, Quality::High},
    };
    for (const auto& [questions, answers, hidden, bar, quality] : cases) {
        SCOPED_TRACE(answers);
        // Doubled braces are the format's escape: the scene receives {_forceHideScore: true} or
        // false.
        Enter(Format("StubGame: {{_forceHideScore: {0}}}", hidden ? "true" : "false"));
        Answer(questions, answers);
        EXPECT_EQ(app.Object("ScoreBar").IsActive(), !hidden);
        EXPECT_EQ(app.Get<Slider>("ScoreBar").GetValue(), bar);
        // The wait must begin before the game ends, because the event is sent while SetResult runs
        // and the result is read straight after.
        const auto completed = Bus().WaitEvent<CompleteMinigameArgs>(app.Object("."));
        The<StubGame>().end.SetResult();
        EXPECT_EQ(completed.GetResult().completeResult.GetQuality(), quality);
    }
}

TEST_F(MinigameRunTest, ShowsTheRoundsAsACircleOrAsText) {
    Enter();
    Bus().Send(StartMinigameArgs{Lesson(), 4, 4});
    Bus().Send(CompleteRoundArgs{0, 4});
    app.Run(1);
    // One round of four completed fills a quarter of the circle.
    EXPECT_EQ(app.Get<Image>("RoundFill").amount, 0.25f);

    Enter(R"(
StubGame: {}
children:
  Hud/Status/RoundProgress: {MinigameProgressController: {_view: Rounds}}
  Rounds: {Text: {}, MinigameProgressTextView: {_text: .}}
)");
    Bus().Send(StartMinigameArgs{Lesson(), 4, 4});
    // The text counts the round being played, so it reads "1/4" at the start. Completing index 3,
    // the last, leaves "4/4" and does not go on to 5.
    EXPECT_EQ(app.Get<Text>("Rounds").text, "1/4");
    Bus().Send(CompleteRoundArgs{3, 4});
    EXPECT_EQ(app.Get<Text>("Rounds").text, "4/4");
}

TEST_F(MinigameRunTest, RecordsTheGameAndItsMovedPositionOnlyWhenTheVictoryCloses) {
    const RunMinigameArgs args = Lesson();
    Enter("StubGame: {}", args);
    // Moved through the test's own args after the game was entered. The recorded 3 shows that the
    // game works on the same index.
    args.GetContentIndex().MoveIndex(3);
    FinishToVictory();
    app.Run(3);
    // The victory has been up for three seconds and still nothing is stored; only Continue records
    // the run.
    EXPECT_EQ(Progress().FindGame("game"), nullptr);

    Press("Continue");
    WaitForSwitch();
    EXPECT_EQ(Progress().GetOrAddGame("game").GetCompleteCount().GetValue(), 1);
    EXPECT_EQ(Progress().GetOrAddContentIndex("game").GetIndex(), 3);
    EXPECT_EQ(The<StubMap>().args.GetGameId(), "game");
    EXPECT_EQ(The<StubMap>().args.GetNavigationPath(), Service<GameMapNavigationBuilder>("trainer").Build("game"));
}

TEST_F(MinigameRunTest, LeavingAmidTheVictoryStarsEndsThemAndRecordsNothing) {
    Enter();
    Answer(1, "+");
    FinishToVictory();
    bool starsShown = false;
    // Subscribed once the dialog is showing, while the stars are still to finish.
    The<MiniGameVictoryStars>().starsShown += [&] { starsShown = true; };
    OpenLeaveDialog();
    Press("Ok");
    WaitForSwitch();
    // Long enough for stars that had outlived their scene to report and set the flag.
    app.Run(5);
    EXPECT_EQ(World::Current().SceneName(), "game-map");
    EXPECT_FALSE(starsShown);
    EXPECT_EQ(Progress().FindGame("game"), nullptr);
}

TEST_F(MinigameRunTest, AnEmptyPictureListLeavesTheVictoryPicture) {
    // An empty list gives nothing to choose from, so the picture already set in the scene has to
    // stay.
    Enter("StubGame: {}\nchildren: {Victory/VictoryDialog/VictoryPanel: {VictoryImageRandomizer: {_images: []}}}");
    FinishToVictory();
    EXPECT_EQ(app.Get<Image>("VictoryPicture").image->Name(), "owl/cheering.png");
}

TEST_F(MinigameRunTest, LeavingTakesASecondTapWhileTheArrowShowsAndPausesTheVoice) {
    Enter();
    Press("LeaveButton");
    // The arrow is gone after five seconds, so the next tap counts as a first one again: no dialog
    // opens and time keeps its normal scale.
    app.Run(5);
    Press("LeaveButton");
    EXPECT_EQ(Time::Scale(), 1);

    const Promise<> task = The<TaskSpeaker>().RunTaskAsync(false);
    // The arrow is still out from the tap half a second earlier, so this one opens the dialog and
    // stops time. Twenty seconds pass without the spoken task ending, and it resumes after Cancel.
    Press("LeaveButton");
    app.Run(20);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(task.IsCompleted());
    Press("Cancel");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(task.IsCompleted());
    Await(app, task);
}

TEST_F(MinigameRunTest, TheDebugFinishStopsTheGameAndRecordsOnce) {
    Enter("StubGame: {}\nchildren: {Runner: {StubDebugFinish: {}, MinigameScenarioRunner: {_debugScenario: .}}}");
    The<StubDebugFinish>().end.SetResult(MinigameCompleteResult(Quality::Normal));
    // The debug result cuts the real scenario short: its promise is terminated and not completed
    // normally, and the run goes to the map without a victory.
    EXPECT_TRUE(The<StubGame>().end.promise.IsTerminated());
    EXPECT_FALSE(The<MiniGameVictoryScreenDialog>().IsShowing());
    WaitForSwitch();
    EXPECT_EQ(Progress().GetOrAddGame("game").GetCompleteCount().GetValue(), 1);
    EXPECT_EQ(The<StubMap>().args.GetGameId(), "game");
}

TEST_F(MinigameRunTest, ATestRunRecordsNothingAndEndsWithItsScene) {
    // The first pass closes the victory with Continue and the run completes normally. The second
    // leaves the scene, which terminates the run. Neither stores progress.
    for (const bool leaves : {false, true}) {
        app.Load("use: templates/minigame\ndatabase: Letters\nStubGame: {}");
        auto& runner = The<MinigameScenarioTestRunner>();
        Await(app, runner.LoadAsync());
        const Promise<> run = runner.RunScenarioAsync();
        FinishToVictory();
        app.Run(3);
        if (leaves) {
            OpenLeaveDialog();
            Press("Ok");
            WaitForSwitch();
            EXPECT_EQ(The<StubMap>().args.GetGameId(), "placeholder");
        } else {
            Press("Continue");
        }
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_EQ(run.IsTerminated(), leaves);
        EXPECT_EQ(Progress().FindGame("placeholder"), nullptr);
    }
}

TEST_F(MinigameRunTest, PraisesEverySecondAnswerWithoutRepeats) {
    Enter();
    for (int i = 0; i < 16; ++i) {
        // An answer with praise switched off is not counted. The 16 answers that allow it give 8
        // praises, one for every second; counting all 32 would give 16. The set below shows that
        // the 8 lines differ.
        Bus().Send(SuccessArgs{.allowGratters = false});
        Bus().Send(SuccessArgs());
        app.Run(2);
    }
    EXPECT_THAT(spoken, SizeIs(8));
    EXPECT_THAT(std::set(spoken.begin(), spoken.end()), SizeIs(8));
}

TEST_F(MinigameRunTest, TheKindWordIsLetFinishByTheSpeakerAndSaysNothingOverIt) {
    Enter();
    VoiceLog voices;
    Bus().Send(MistakeArgs());
    app.Run(0.5f);
    EXPECT_THAT(spoken, ElementsAre(testing::StartsWith("mistake-")));
    // As when the letters are dealt again a moment after the mistake.
    The<TaskSpeaker>().RunTask();
    // The task becomes the second line only after the kind word has ended, and the empty list of
    // cut lines confirms that it was not broken off.
    ASSERT_TRUE(app.RunUntil([&] { return spoken.size() == 2; }));
    EXPECT_EQ(spoken.back(), "task");
    // A mistake made while the task is being spoken stays silent: one voice is playing and the
    // count of lines is still two.
    Bus().Send(MistakeArgs());
    app.Run(0.4f);
    EXPECT_EQ(std::ranges::count(AudioMixer::Current().Playing(), AudioGroup::Voice, &PlayingSound::group), 1);
    EXPECT_THAT(spoken, SizeIs(2));
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
}

TEST_F(MinigameRunTest, TheSpeakerLetsAPraiseFinishAndIsHeardWhole) {
    Enter();
    // Gathers the names of voice lines that the mixer reports as stopped. The list must stay empty
    // through both the praise and the task.
    struct Listener : Tracked {
        void OnStopped(const PlayingSound& sound) {
            if (sound.group == AudioGroup::Voice)
                heard.push_back(std::filesystem::path(sound.address).stem());
        }
        std::vector<std::string> heard;
    } listener;
    AudioMixer::Current().stopped += Bind(&listener, &Listener::OnStopped);
    Bus().Send(SuccessArgs());
    // The second answer is the one that brings the praise, so two are sent.
    Bus().Send(SuccessArgs());
    app.Run(0.2f);
    ASSERT_THAT(spoken, ElementsAre(testing::StartsWith("praise-")));
    The<TaskSpeaker>().RunTask();
    app.Run(0.2f);
    // The task has been asked for but waits, so the praise is the only voice playing.
    EXPECT_EQ(std::ranges::count(AudioMixer::Current().Playing(), AudioGroup::Voice, &PlayingSound::group), 1);
    ASSERT_TRUE(app.RunUntil([&] { return !The<TaskSpeaker>().IsRunning(); }));
    ASSERT_GE(spoken.size(), 2u);
    EXPECT_EQ(spoken[1], "task");
    EXPECT_THAT(listener.heard, testing::IsEmpty());
}

TEST_F(MinigameRunTest, GamesInARowGoThroughTheWholePlaylist) {
    std::set<std::string> tracks;
    // Each pass enters a new game and notes the music playing. Four different addresses from four
    // games mean that no track came back before the others had their turn.
    for (int game = 0; game < 4; ++game) {
        Enter();
        for (const PlayingSound& sound : AudioMixer::Current().Playing())
            if (sound.group == AudioGroup::Music)
                tracks.insert(sound.address);
    }
    EXPECT_THAT(tracks, SizeIs(4));
}

TEST_F(MinigameRunTest, TheQualityChooserFillsUpToTheChoice) {
    app.Load(R"(
ChooseQualityView: {}
children:
  Low: {Image: {}, Button: {}, QualityViewButton: low}
  High: {Image: {}, Button: {}, QualityViewButton: high}
)");
    app.Get<Button>("High").Click();
    EXPECT_EQ(The<ChooseQualityView>().GetQuality(), Quality::High);
    // Stepping down from High has to undo its fill as well: Low keeps a colour of its own and High
    // returns to the default one.
    app.Get<Button>("Low").Click();
    EXPECT_EQ(The<ChooseQualityView>().GetQuality(), Quality::Low);
    EXPECT_NE(app.Get<Image>("Low").color, Color());
    EXPECT_EQ(app.Get<Image>("High").color, Color());
}

} // namespace

} // namespace Ruridid
