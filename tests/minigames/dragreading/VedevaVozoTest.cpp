/*
 * Plays the underwater word game through its two phases: bubbles, where the child picks the word
 * that the octopus names, and a run past obstacles that a right pick leads to. The tests wait for
 * the octopus before they choose, because earlier taps count for nothing. Those about speed work
 * on the scroll controller, whose usual speed is 6 and which a hit drops to 2. Two tests load
 * variants of the scene that override a few numbers.
 */
#include "core/animation/BoolAnimator.h"
#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "minigames/MinigameFixture.h"
#include "minigames/dragreading/vedevavozo/Bubbles.h"
#include "minigames/dragreading/vedevavozo/Runner.h"
#include "minigames/dragreading/vedevavozo/Sea.h"
#include "support/Await.h"
#include "support/Touch.h"

#include <set>

namespace Ruridid::Minigames::VedevaVozo {

namespace {

class VedevaVozoTest : public MinigameFixture {
protected:
    static RunMinigameArgs WordLesson() { return Lesson({"о"}, "Words"); }

    void Click(const SceneObject& object) {
        const Vec2 point = OnScreen(object);
        Input::Current().PointerDown(0, point);
        app.Step();
        Input::Current().PointerUp(0, point);
        app.Step();
    }

    /// Until the octopus has said the word and a bubble may be chosen.
    void WaitForTheWord() {
        ASSERT_TRUE(app.RunUntil([&] { return app.Object("Octopus").Get<BoolAnimator>().BoolValue(); }));
    }

    /// One of the bubbles not yet judged, of the group that is out.
    BubbleWordController* Find(bool correct) {
        for (BubbleGroup* group : World::Current().FindAll<BubbleGroup>())
            if (group->IsActive())
                for (const auto& bubble : group->Bubbles())
                    if (bubble->IsCorrect() == correct && !bubble->IsDone())
                        return bubble.Get();
        return nullptr;
    }

    BubbleWordController& Bubble(bool correct) {
        if (BubbleWordController* bubble = Find(correct))
            return *bubble;
        // The exception ends the test as failed at the spot where a bubble was taken for granted.
        // Waits use Find instead, as there a null just means not yet.
        throw std::runtime_error("no such bubble");
    }
};

TEST_F(VedevaVozoTest, TheOctopusTappedBeforeItHasAWordSaysNothing) {
    EnterScene("vedeva-vozo", WordLesson());
    auto& octopus = The<HelpController>();
    // Lines said while the scene was entered are dropped, so that anything found afterwards comes
    // from Talk.
    spoken.clear();
    octopus.Talk();
    app.Step();
    EXPECT_TRUE(spoken.empty());
    EXPECT_TRUE(app.TakeErrors().empty());
}

TEST_F(VedevaVozoTest, EarlyTapsChooseNothingAndAWrongBiteComesBackWithTheSameWord) {
    EnterScene("vedeva-vozo", WordLesson());
    VoiceLog voices;
    // The group is still floating in.
    ASSERT_TRUE(app.RunUntil([&] { return Find(true) && Find(true)->Object().Position().x < 8.5f; }));
    Click(Bubble(false).Object());
    // A tap that counted would have marked the bubble as done, and Bubble would then pass it over
    // and give the next wrong one. The check therefore means the most when few wrong bubbles are
    // out.
    EXPECT_FALSE(Bubble(false).IsDone());
    // The child asks for the task again as the words come: the octopus names the word after it.
    voices.childActing = true;
    Click(app.Object("RepeatButton"));
    voices.childActing = false;

    WaitForTheWord();
    // The word is kept as text and the bubbles are looked up again after the mistake, so the test
    // does not rely on the same bubble objects coming back.
    const std::string word = Bubble(true).Word();
    const auto mistake = Bus().WaitEvent<MistakeArgs>(app.Object("."));
    Click(Bubble(false).Object());
    Await(app, mistake);
    WaitForTheWord();
    EXPECT_EQ(Bubble(true).Word(), word);
    // The short task that the child asked for is said to its end before the octopus names the word.
    ASSERT_TRUE(app.RunUntil([&] { return spoken.back() == word; }));
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
    const auto success = Bus().WaitEvent<SuccessArgs>(app.Object("."));
    Click(Bubble(true).Object());
    Await(app, success);
}

TEST_F(VedevaVozoTest, ARunSendsFiveObstaclesAndEndsWhenTheFifthHasPassed) {
    EnterScene("vedeva-vozo", WordLesson());
    WaitForTheWord();
    const auto success = Bus().WaitEvent<SuccessArgs>(app.Object("."));
    Click(Bubble(true).Object());
    Await(app, success);
    ASSERT_TRUE(app.RunUntil([&] { return app.Object("RunnerPhase").IsActive(); }));
    // Obstacles come one after another, so they are gathered frame by frame. A set keeps an
    // obstacle that is seen in many frames from counting more than once.
    std::set<ObstacleController*> seen;
    ASSERT_TRUE(app.RunUntil(
        [&] {
            for (ObstacleController* obstacle : World::Current().FindAll<ObstacleController>())
                seen.insert(obstacle);
            return !app.Object("RunnerPhase").IsActive();
        },
        120));
    EXPECT_EQ(seen.size(), 5u);
    // The phase may end with an obstacle switched off or still active beyond -12 on the left;
    // either way it has gone by.
    for (ObstacleController* obstacle : seen)
        EXPECT_TRUE(!obstacle->Object().IsActive() || obstacle->Object().Position().x < -12) << "one has not passed";
}

TEST_F(VedevaVozoTest, ARoundWithFewerThanTwoWrongWordsFailsTheLoad) {
    // The variant deals one wrong word a round, just below the two that the scenario asks for.
    Assets::Current().Provide("scenes/vedeva-vozo-one.yaml", R"(
use: scenes/vedeva-vozo
VedevaVozoScenario: {_incorrectCount: 1}
)");
    EnterScene("vedeva-vozo-one", WordLesson());
    EXPECT_THAT(app.TakeErrors(), testing::Contains(testing::HasSubstr("wrong words")));
}

TEST_F(VedevaVozoTest, TheSpeedDropsAtOnceOnAHitAndComesBackAfterHalfASecond) {
    EnterScene("vedeva-vozo", WordLesson());
    WaitForTheWord();
    auto& scroll = The<ScrollController>();
    // The high second value brings the speed to 6 well within the 0.2 seconds that follow, so the
    // hit starts from the usual speed.
    scroll.SetTargetVelocity(6, 100);
    app.Run(0.2f);
    ASSERT_EQ(scroll.CurrentVelocity(), 6);
    auto& runner = The<RunnerController>();
    runner.Object().SetActive(true);
    // The collision is reported by hand, with an obstacle that need not be in play, so the timing
    // does not hang on when a real one arrives.
    runner.OnObstacleCollision(
        *World::Current().SceneRoot().FindAllInChildren<ObstacleController>(Inactive::Include).front());
    app.Step();
    EXPECT_EQ(scroll.CurrentVelocity(), 2);
    app.Run(0.4f);
    EXPECT_EQ(scroll.CurrentVelocity(), 2);
    app.Run(0.3f);
    // By now 0.7 seconds have passed since the hit. Half a second went at 2, and 0.2 seconds at 2
    // faster a second give about 2.4, well short of 6.
    EXPECT_GT(scroll.CurrentVelocity(), 2);
    EXPECT_LT(scroll.CurrentVelocity(), 6);
}

TEST_F(VedevaVozoTest, OneBumpIsOneHitWhateverTheSharkDoesAndTheSpeedComesBackOnTime) {
    for (const std::string obstacles : {"Jellies", "Puffers"}) {
        SCOPED_TRACE(obstacles);
        // One obstacle of the kind, which stays in play long after it has gone by.
        Assets::Current().Provide("scenes/vedeva-vozo-bump.yaml", Format(R"(
use: scenes/vedeva-vozo
children:
  Obstacles: {{ObstacleScroller: {{_obstacleCount: 1, _passPos: -30, _killPos: -40, _obstacleFactories: [{0}]}}}}
)",
                                                                         obstacles));
        EnterScene("vedeva-vozo-bump", WordLesson());
        WaitForTheWord();
        const auto success = Bus().WaitEvent<SuccessArgs>(app.Object("."));
        Click(Bubble(true).Object());
        Await(app, success);

        ObstacleController* obstacle = nullptr;
        ASSERT_TRUE(app.RunUntil([&] {
            for (ObstacleController* spawned : World::Current().FindAll<ObstacleController>())
                obstacle = spawned;
            return obstacle != nullptr;
        }));
        auto& lanes = The<LineController>();
        // The runner is sent to the lane whose height matches the obstacle's, so the two are bound
        // to meet.
        for (int lane = 0; lane < 3; ++lane)
            if (std::abs(lanes.GetLinePosY(lane) - obstacle->Object().Position().y) < 0.01f)
                The<RunnerController>().OnLineInput(lane);

        // The counters are made anew for each kind, so the second kind starts from zero bounces.
        struct Heard : Tracked {
            int bounces = 0;
            bool bumped = false;
        } heard;
        AudioMixer::Current().started += Bind(&heard, [&heard](const PlayingSound& sound) {
            heard.bounces += std::filesystem::path(sound.address).stem() == "bounce";
        });
        The<SharkController>().obstacleCollision +=
            Bind(&heard, [&heard](ObstacleController&) { heard.bumped = true; });
        ASSERT_TRUE(app.RunUntil([&] { return heard.bumped; }, 20));
        auto& scroll = The<ScrollController>();
        app.Run(1.5f);
        EXPECT_NEAR(scroll.CurrentVelocity(), 4, 0.1f) << "half a second at 2, then 2 faster every second";
        app.Run(1);
        // The speed was 4 a second ago, and 2 more bring it back to the usual 6, where it must
        // stop rising.
        EXPECT_NEAR(scroll.CurrentVelocity(), 6, 0.1f);
        EXPECT_EQ(heard.bounces, 1) << "one bump, one bounce";
    }
}

TEST_F(VedevaVozoTest, SpeedingUpFromJustBelowTheUsualSpeedEnds) {
    EnterScene("vedeva-vozo", WordLesson());
    WaitForTheWord();
    auto& scroll = The<ScrollController>();
    // So close that the acceleration that is left adds nothing to the speed in a frame.
    scroll.SetTargetVelocity(5.999996f, 100);
    app.Run(0.2f);
    ASSERT_EQ(scroll.CurrentVelocity(), 5.999996f);
    // Floats near 6 lie about 4.8e-7 apart, so a step below half of that is rounded away and the
    // speed stands still. The call must finish all the same, and on exactly 6.
    Await(app, scroll.AccelerateAsync());
    EXPECT_EQ(scroll.CurrentVelocity(), 6);
}

} // namespace

} // namespace Ruridid::Minigames::VedevaVozo
