/*
 * Plays the star catching game and checks what a touched star does to the score, the rounds, the
 * mistakes and the pointing finger. The fixture enters the scene and counts the bus events, and
 * Resting finds a star that can be touched. Stars can already be caught while the task is being
 * said, so the started flag separates that time from the game proper.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "minigames/MinigameFixture.h"
#include "minigames/choice/stars/StarsScenario.h"

namespace Ruridid::Minigames::Stars {
namespace {

class StarsGame : public MinigameFixture {
protected:
    StarsGame() {
        EnterScene("stars", Lesson({"с"}, "SimilarLetters"));
        Bus().Subscribe<StartMinigameArgs>(Bind(this, [this] { started = true; }));
        Bus().Subscribe<CompleteRoundArgs>(Bind(this, [this] { ++rounds; }));
        Bus().Subscribe<MistakeArgs>(Bind(this, [this] { ++mistakes; }));
    }

    Star& Resting(bool correct) {
        Ref<Star> found;
        // Stars come and go, so the sky is searched again at each step until one of the wanted
        // kind is swaying or breathing. In other animation states a star is passed over.
        app.RunUntil([&] {
            for (Star* star : app.Object("Sky").FindAllInChildren<Star>()) {
                const auto& state = star->Object().FindDescendant("Dance")->Get<Animator>().GetCurrentStateName();
                if (star->IsCorrect() == correct && (state == "Sway" || state == "Breathe"))
                    found = star;
            }
            return bool(found);
        });
        return *found;
    }

    /// Straight to the star, since another may be flying in front of it.
    static void Touch(Star& star) { star.Object().Get<StarClick>().OnPointerDown({}); }

    Star& CatchOne() {
        Star& star = Resting(true);
        Touch(star);
        // A caught star switches its object off when it is done, and that has to happen within two
        // seconds.
        EXPECT_TRUE(app.RunUntil([&] { return !star.Object().IsActive(); }, 2));
        return star;
    }

    bool IsPointing() const { return The<VirtualFingerController>().GetState() == VirtualFingerState::Touch; }

    bool started = false;
    int rounds = 0, mistakes = 0;
};

TEST_F(StarsGame, AStarCaughtDuringTheTaskNeitherScoresNorEndsARound) {
    // The empty bar is read before the catch, so the test does not depend on what value stands for
    // empty.
    const float emptyBar = app.Get<Slider>("ScoreBar").GetValue();
    CatchOne();
    app.Run(0.5f);
    ASSERT_FALSE(started);
    EXPECT_EQ(The<Hat>().StarsCount(), 1);
    EXPECT_EQ(app.Get<Slider>("ScoreBar").GetValue(), emptyBar);

    EXPECT_TRUE(app.RunUntil([&] { return started; }));
    EXPECT_EQ(Service<IMinigameScore>().GetStars(), 0);
    EXPECT_EQ(rounds, 0);
}

TEST_F(StarsGame, TheFingerPointsAtRightStarsUntilTheFirstRoundIsWon) {
    app.RunUntil([&] { return started; });
    EXPECT_TRUE(app.RunUntil([&] { return IsPointing(); }));
    CatchOne();
    EXPECT_EQ(rounds, 1);
    // A wait that runs out is the success here: for fifteen seconds after the won round the finger
    // does not point.
    EXPECT_FALSE(app.RunUntil([&] { return IsPointing(); }, 15));
}

TEST_F(StarsGame, AWrongStarIsAMistakeAtEveryTouchAndLeavesOnce) {
    Star& star = Resting(false);
    // The same star is touched three times, with 0.8 seconds between touches, and each touch
    // counts as a mistake although the star is already on its way out.
    for (int i = 0; i < 3; ++i) {
        Touch(star);
        app.Run(0.8f);
    }
    EXPECT_EQ(mistakes, 3);
    int returns = 0;
    // The counter is attached after the last touch. Had each touch started its own departure, the
    // star would be returned more than once in the next four seconds.
    star.returnToPool += Bind(this, [&] { ++returns; });
    app.Run(4);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(The<Hat>().StarsCount(), 0);
}

TEST_F(StarsGame, AStarSentOutAgainStraightFromTheHatIsFullSized) {
    Star& star = CatchOne();
    StarSortIndexService orders;
    // The caught star is reused at once, as a pool would do it. Init has to undo what the catch
    // did to its size, or the new star would not come back to scale 1.
    star.Object().SetActive(true);
    star.Init({The<StarPath>(), orders, std::make_shared<RoundAnswer>(nullptr, true), The<Hat>()});
    app.Run(1);
    EXPECT_EQ(star.Object().LocalScale().x, 1);
}

} // namespace
} // namespace Ruridid::Minigames::Stars
