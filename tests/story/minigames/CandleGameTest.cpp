#include "core/animation/TriggerAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "story/engine/minigames/candle/StoryCandleGame.h"
#include "story/minigames/StoryHostFixture.h"
#include "support/Touch.h"

namespace Ruridid::Story::MiniGames::CandleGame {
namespace {

/// The candle game of the burrow, played alone in its host scene, tap by tap.
class CandleGameTest : public StoryHostFixture<StoryCandleGameGameplay> {
protected:
    CandleGameTest() : StoryHostFixture("story-candle") {
        EXPECT_TRUE(app.RunUntil([&] { return !Panel().ExpectedToolId().empty(); }, 60)) << "the intro to end";
    }

    StoryCandleGameController& Controller() const { return gameplay->Controller(); }
    const StoryCandleGameToolPanel& Panel() const { return Controller().ToolPanel(); }
    StoryCandleGameWax& Wax() const { return Controller().Candle().Wax(); }
    int Look() const { return int(Controller().Candle().Object().Get<Animator>().GetFloat("State")); }

    void Pick(std::string_view id) {
        for (const Ref<StoryCandleGameTool>& tool : Panel().Tools())
            if (tool->Id() == id) {
                Tap(tool->Object());
                app.Step();
                return;
            }
        FAIL() << "no tool " << id;
    }

    /// Taps the wax this often, `gap` seconds apart.
    void TapWax(int taps, float gap = 0.1f) {
        for (int tap = 0; tap < taps; ++tap) {
            Tap(Wax().Object());
            app.Step(std::max(1, int(gap * 60)));
        }
    }

    /// From a tool that is wanted to the next candle's wax step, with the wax melted at once.
    void MakeCandle() {
        Pick("wax");
        ASSERT_TRUE(app.RunUntil([&] { return Wax().IsMelting(); }));
        TapWax(5);
        Pick("wick");
        Pick("shape");
        const int made = Controller().CandleCount();
        ASSERT_TRUE(app.RunUntil([&] { return Controller().CandleCount() > made; }));
    }

    std::string Counter() const { return Controller().Object().FindDescendant("Number")->Get<Text>().GetText(); }
};

TEST_F(CandleGameTest, ThreeCandlesOfFiveStepsEachWinTheGameWithTheCounterGoingUp) {
    EXPECT_EQ(game->TotalScore(), 3);
    EXPECT_EQ(Counter(), "0");
    EXPECT_EQ(Panel().ExpectedToolId(), "wax");
    for (int candle = 1; candle <= 3; ++candle) {
        MakeCandle();
        // The finished candle was put away and counted although the next one had already begun.
        EXPECT_EQ(Controller().CandleCount(), candle);
        EXPECT_EQ(Counter(), std::to_string(candle));
        EXPECT_EQ(game->Score(), candle);
        if (candle < 3) {
            EXPECT_EQ(Panel().ExpectedToolId(), "wax") << "the next candle waits for its wax";
            EXPECT_EQ(Look(), 0) << "the finished candle is hidden";
        }
    }
    EXPECT_TRUE(app.RunUntil([&] { return game->IsEnded(); }, 30));
    EXPECT_EQ(Look(), 0);
}

TEST_F(CandleGameTest, ATapWindowThatEndsShortDropsItsTaps) {
    Pick("wax");
    ASSERT_TRUE(app.RunUntil([&] { return Wax().IsMelting(); }));
    EXPECT_EQ(Look(), 1);
    TapWax(4, 0.2f);
    // Four taps, then the rest of the window goes by: they are forgotten.
    app.Step(3 * 60);
    TapWax(1);
    EXPECT_TRUE(Wax().IsMelting());
    EXPECT_EQ(Panel().ExpectedToolId(), "");
    // A new window that sees five quick taps melts it.
    app.Step(3 * 60);
    TapWax(5);
    EXPECT_FALSE(Wax().IsMelting());
    EXPECT_EQ(Panel().ExpectedToolId(), "wick");
    app.Step(30);
    EXPECT_EQ(Look(), 2);
}

TEST_F(CandleGameTest, AWrongToolIsToldOffAndTheStepGoesOnWaiting) {
    const auto wrongs = [&] { return std::ranges::count(sounds, std::string("mistake")); };
    Pick("wick");
    EXPECT_EQ(wrongs(), 1);
    EXPECT_EQ(Panel().ExpectedToolId(), "wax");
    Pick("wax");
    ASSERT_TRUE(app.RunUntil([&] { return Wax().IsMelting(); }));
    // While the wax melts, every tool is wrong, the wax tool too.
    for (const char* tool : {"wax", "wick", "shape"})
        Pick(tool);
    EXPECT_EQ(wrongs(), 4);
    EXPECT_TRUE(Wax().IsMelting());
    TapWax(5);
    Pick("shape");
    EXPECT_EQ(wrongs(), 5);
    Pick("wick");
    Pick("shape");
    EXPECT_EQ(wrongs(), 5);
    EXPECT_TRUE(app.RunUntil([&] { return Controller().CandleCount() == 1; }));
    EXPECT_EQ(game->Score(), 1);
}

TEST_F(CandleGameTest, TheWaxAndWickLinesAreSaidForTheFirstCandleOnly) {
    const auto said = [&](const char* line) { return std::ranges::count(sounds, std::string(line)); };
    for (int candle = 0; candle < 3; ++candle)
        MakeCandle();
    EXPECT_EQ(said("candle-wax"), 1);
    EXPECT_EQ(said("candle-wick"), 1);
    // The wax step alone plays no sound of a right step: melting, wick and shape do, three times a candle.
    EXPECT_EQ(said("success"), 9);
}

} // namespace
} // namespace Ruridid::Story::MiniGames::CandleGame
