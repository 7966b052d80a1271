/*
 * Taps through the pumpkin game in a launched app and checks the tool in hand, the score, the
 * pumpkin's picture and the sounds begun. The fixture waits until the game is playing, but the
 * tools are still disabled then, so a test that needs them calls WaitForPlay first. A turn is
 * Pick, then TapPumpkin, each followed by two frames for the tap to take effect.
 */
#include "engine/render/Picture.h"
#include "story/engine/minigames/pumpkin/StoryPumpkinGame.h"
#include "story/minigames/StoryHostFixture.h"
#include "support/Touch.h"

namespace Ruridid::Story::MiniGames::PumpkinGame {
namespace {

using namespace ToolGame;

/// The pumpkin game of Cinderella's garden, played alone in its host scene, tap by tap. Its order is can, can, brush,
/// wand, and it has a comment for every wrong tool at every step.
class PumpkinGameTest : public StoryHostFixture<StoryPumpkinGameGameplay> {
protected:
    PumpkinGameTest() : StoryHostFixture("story-pumpkin") {
        Controller().toolPicked += Bind(this, [this] { ++picks; });
        EXPECT_TRUE(app.RunUntil([&] { return game->IsPlaying(); }));
    }

    StoryToolGameToolController& Controller() const { return gameplay->Controller(); }
    StoryToolGameTool& Tool(std::string_view id) const {
        for (const Ref<StoryToolGameTool>& tool : Controller().Tools())
            if (tool->Id() == id)
                return *tool;
        throw std::runtime_error("no tool " + std::string(id));
    }
    // One disabled tool is enough for false; an empty list would give true.
    bool ToolsEnabled() const {
        return std::ranges::all_of(Controller().ToolList(), [](const auto& tool) { return tool->IsEnabled(); });
    }
    // A failed ASSERT leaves only this helper, so the test that called it still runs on.
    void WaitForPlay() {
        ASSERT_TRUE(app.RunUntil([&] { return ToolsEnabled(); }, 60)) << "the intro to end";
    }

    void Pick(std::string_view id) {
        Tap(Tool(id).Object());
        app.Step(2);
    }
    /// Taps the body of the pumpkin, above its foot.
    void TapPumpkin() {
        Tap(View::Current().WorldToScreen(gameplay->Pumpkin().Object().Position() + Vec3(0, 0.8f, 0)));
        app.Step(2);
    }
    std::string Look() const { return std::filesystem::path(gameplay->Pumpkin().ShownPicture()->Name()).stem(); }
    // Counts starts, not endings: a line begun twice gives 2, even if the first was cut short.
    long Said(const char* line) const { return std::ranges::count(sounds, std::string(line)); }

    int picks = 0;
};

TEST_F(PumpkinGameTest, ToolsWaitForTheIntroAndThenOneAtATimeIsPicked) {
    EXPECT_EQ(game->TotalScore(), 4);
    EXPECT_FALSE(ToolsEnabled());
    Pick("can");
    EXPECT_EQ(Controller().ActiveTool(), nullptr) << "a tool ignores taps while the intro is spoken";
    WaitForPlay();
    Pick("can");
    EXPECT_EQ(Controller().ActiveTool(), &Tool("can"));
    EXPECT_EQ(picks, 1);
    Pick("can");
    EXPECT_EQ(picks, 1) << "the tool in hand picked again changes nothing";
    Pick("wand");
    EXPECT_EQ(Controller().ActiveTool(), &Tool("wand"));
    EXPECT_EQ(picks, 2);
    // The pumpkin with no tool in hand scores nothing and says nothing.
    Controller().ClearToolSlot();
    // Marks where the sounds of the pumpkin tap begin, so that those of the picks before it are
    // left out.
    const size_t heard = sounds.size();
    TapPumpkin();
    app.Step(30);
    EXPECT_EQ(game->Score(), 0);
    // A comment's name joins two tool ids with a hyphen, as in can-brush, so only sounds with a
    // hyphen count against the test.
    EXPECT_EQ(std::ranges::count_if(sounds.begin() + long(heard), sounds.end(),
                                    [](const std::string& sound) { return sound.find('-') != std::string::npos; }),
              0);
}

TEST_F(PumpkinGameTest, AWrongToolStaysInHandAndEachTapRepeatsItsComment) {
    WaitForPlay();
    Pick("brush");
    TapPumpkin();
    app.Step(30);
    EXPECT_EQ(Said("can-brush"), 1);
    EXPECT_EQ(Controller().ActiveTool(), &Tool("brush"));
    // No pick comes before this tap, so the comment can only come again if the brush is still in
    // hand.
    TapPumpkin();
    app.Step(30);
    EXPECT_EQ(Said("can-brush"), 2) << "the next tap starts the comment anew";
    EXPECT_EQ(game->Score(), 0);
    EXPECT_EQ(gameplay->ExpectedToolIndex(), 0);
    EXPECT_EQ(Look(), "pumpkin-1");
}

TEST_F(PumpkinGameTest, TheOrderPlaysThroughWithTheCanUsedTwice) {
    WaitForPlay();
    // Each tool stands with the picture it leads to: from pumpkin-1, four steps end at pumpkin-5
    // with a score of 4.
    const std::vector<std::pair<const char*, const char*>> steps{
        {"can", "pumpkin-2"}, {"can", "pumpkin-3"}, {"brush", "pumpkin-4"}, {"wand", "pumpkin-5"}};
    int score = 0;
    for (const auto& [tool, look] : steps) {
        Pick(tool);
        TapPumpkin();
        ASSERT_TRUE(app.RunUntil([&] { return game->Score() == score + 1; }, 5)) << tool;
        ++score;
        EXPECT_EQ(Look(), look);
        // The right tool is put down, and stays in play for a later step.
        EXPECT_EQ(Controller().ActiveTool(), nullptr);
        // Three tools serve four steps, so the can must stay in the list after its first use or
        // the second step could not be played.
        EXPECT_EQ(Controller().ToolList().size(), 3u);
    }
    EXPECT_TRUE(app.RunUntil([&] { return game->IsEnded(); }, 30));
    EXPECT_FALSE(ToolsEnabled()) << "the tools are put away once the game is won";
    EXPECT_EQ(Said("outro"), 1);
}

TEST_F(PumpkinGameTest, APairWithNoCommentSaysNothing) {
    WaitForPlay();
    auto* comments = Find<StoryToolGameComments>();
    ASSERT_NE(comments, nullptr);
    EXPECT_NE(comments->Find("wand", "can"), nullptr);
    EXPECT_EQ(comments->Find("can", "can"), nullptr);
    // For an unknown pair the promise is already completed, so a caller that waits for it is not
    // held up; the 30 frames below show that no sound starts late either.
    const Promise<> said = comments->GiveComment("can", "spoon");
    EXPECT_TRUE(said.IsCompleted());
    const size_t heard = sounds.size();
    app.Step(30);
    EXPECT_EQ(sounds.size(), heard);
}

} // namespace
} // namespace Ruridid::Story::MiniGames::PumpkinGame
