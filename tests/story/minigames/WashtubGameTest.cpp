/*
 * Plays the washtub game by taps and checks how it judges each tool, through the score, the
 * washtub's picture, the state of the tools and the sounds. The fixture returns once the broom can
 * be picked, so a test may begin with Use at once. A bucket used before the broom holds the game
 * in judging until its comment is over, while a rag used then gives the tools back straight away.
 * A right tool scores, moves the picture on and leaves the tool list. The sounds list keeps
 * everything that has begun, and Playing tells what is still heard now.
 */
#include "core/animation/BoolAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Picture.h"
#include "story/engine/minigames/washtub/StoryWashtubGame.h"
#include "story/minigames/StoryHostFixture.h"
#include "support/Touch.h"

namespace Ruridid::Story::MiniGames::WashtubGame {
namespace {

using namespace ToolGame;

/// The washtub game of the old couple's hut, played alone in its host scene. Its order is broom, bucket, rag.
class WashtubGameTest : public StoryHostFixture<StoryWashtubGameGameplay> {
protected:
    WashtubGameTest() : StoryHostFixture("story-washtub") {
        EXPECT_TRUE(app.RunUntil([&] { return game->IsPlaying(); }));
        EXPECT_TRUE(app.RunUntil([&] { return Enabled("broom"); }, 60)) << "the intro to end";
    }

    StoryToolGameToolController& Controller() const { return gameplay->Controller(); }
    StoryToolGameTool& Tool(std::string_view id) const {
        // Tools still holds a tool that has been used up, though ToolList does not, so a used tool
        // can be looked up here without the throw below.
        for (const Ref<StoryToolGameTool>& tool : Controller().Tools())
            if (tool->Id() == id)
                return *tool;
        throw std::runtime_error("no tool " + std::string(id));
    }
    bool Enabled(std::string_view id) const { return Tool(id).IsEnabled(); }
    // Reads how the tool looks, which can differ from the controller's ActiveTool.
    bool Picked(std::string_view id) const { return Tool(id).Object().Get<BoolAnimator>().BoolValue(); }

    void Pick(std::string_view id) {
        Tap(Tool(id).Object());
        app.Step(2);
    }
    /// Taps the washtub's body, above its foot.
    void TapWashtub() {
        Tap(View::Current().WorldToScreen(gameplay->Washtub().Object().Position() + Vec3(0, 1, 0)));
        app.Step(2);
    }
    void Use(std::string_view id) {
        Pick(id);
        TapWashtub();
    }
    // Tests the very point that TapWashtub taps, and finds the washtub's collider even if another
    // hit comes before it.
    bool WashtubTakesTaps() const {
        const Vec2 at = View::Current().WorldToScreen(gameplay->Washtub().Object().Position() + Vec3(0, 1, 0));
        return std::ranges::any_of(Input::Current().HitsAt(at), [&](const PointerHit& hit) {
            return hit.collider == &gameplay->Washtub().Object().Get<Collider>();
        });
    }
    std::string Look() const { return std::filesystem::path(gameplay->Washtub().ShownPicture()->Name()).stem(); }
    long Count(const std::vector<std::string>& heard, const char* sound) const {
        return std::ranges::count(heard, std::string(sound));
    }
    static bool Playing(const char* sound) {
        return std::ranges::any_of(AudioMixer::Current().Playing(), [&](const PlayingSound& playing) {
            return std::filesystem::path(playing.address).stem() == sound;
        });
    }
};

TEST_F(WashtubGameTest, TheBucketBeforeTheBroomShowsTheLeakAndWaitsForItsComment) {
    Use("bucket");
    // Judging has begun within the two frames that follow the tap.
    EXPECT_TRUE(gameplay->IsJudging());
    EXPECT_EQ(Count(sounds, "splash"), 1);
    // The tools are put down while the leak is shown: all look unpicked, but the bucket is still the tool in hand.
    EXPECT_FALSE(Enabled("broom"));
    EXPECT_FALSE(Picked("bucket"));
    EXPECT_EQ(Controller().ActiveTool(), &Tool("bucket"));
    ASSERT_TRUE(app.RunUntil([&] { return Look() == "washtub-leak"; }, 2));
    // The comment is named after the tool that was wanted, then the one used: broom-bucket is the
    // bucket used when the broom was due.
    ASSERT_TRUE(app.RunUntil([&] { return Count(sounds, "broom-bucket") == 1; }, 2));
    Pick("broom");
    EXPECT_EQ(Controller().ActiveTool(), &Tool("bucket")) << "no tool can be picked while the comment is said";
    // Half a second later the comment must still be going, which shows that judging lasts beyond
    // its start.
    app.Step(30);
    EXPECT_TRUE(gameplay->IsJudging() && Playing("broom-bucket"));
    ASSERT_TRUE(app.RunUntil([&] { return !gameplay->IsJudging(); }, 20));
    EXPECT_FALSE(Playing("broom-bucket")) << "the comment was said in full first";
    // The leak was only shown for a while: the first picture is back and nothing was scored.
    EXPECT_EQ(Look(), "washtub-1");
    EXPECT_TRUE(Enabled("broom"));
    EXPECT_EQ(Controller().ActiveTool(), nullptr);
    EXPECT_EQ(game->Score(), 0);
}

TEST_F(WashtubGameTest, AnotherWrongToolIsCommentedOnWithoutWaitingAndCutOffByTheNextUse) {
    Use("rag");
    EXPECT_FALSE(gameplay->IsJudging()) << "the tools are back at once";
    EXPECT_TRUE(Enabled("rag"));
    EXPECT_EQ(Controller().ActiveTool(), nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return Count(sounds, "broom-rag") == 1; }, 2));
    EXPECT_EQ(Look(), "washtub-1") << "no broken look but for the bucket";
    // Without this the later check for silence would also pass for a comment that had ended by
    // itself.
    ASSERT_TRUE(Playing("broom-rag"));
    Use("broom");
    app.Step(2);
    EXPECT_FALSE(Playing("broom-rag")) << "the next use cuts the comment off";
    ASSERT_TRUE(app.RunUntil([&] { return game->Score() == 1; }, 5));
}

TEST_F(WashtubGameTest, EachRightToolCleansMovesTheWashtubOnAndLeavesTheGame) {
    const std::vector<std::pair<const char*, const char*>> steps{
        {"broom", "washtub-2"}, {"bucket", "washtub-3"}, {"rag", "washtub-4"}};
    int score = 0;
    for (const auto& [tool, look] : steps) {
        Use(tool);
        ASSERT_TRUE(app.RunUntil([&] { return game->Score() == score + 1; }, 5)) << tool;
        EXPECT_TRUE(WashtubTakesTaps()) << "shown, the washtub is in reach";
        ++score;
        // `look` is a structured binding, so the lambda takes a named copy of it rather than
        // capturing the binding itself.
        ASSERT_TRUE(app.RunUntil([&, look = look] { return Look() == look; }, 2)) << tool;
        EXPECT_EQ(Controller().ActiveTool(), nullptr);
        // The list shrinks with each point, from 2 after the broom to 0 after the rag.
        EXPECT_EQ(int(Controller().ToolList().size()), 3 - score);
        // Only while the score is below 3 are there other tools left to come back.
        if (score < 3) {
            EXPECT_FALSE(Enabled(tool)) << "a used-up tool stays put down when the others come back";
            Pick(tool);
            EXPECT_EQ(Controller().ActiveTool(), nullptr);
        }
    }
    EXPECT_TRUE(app.RunUntil([&] { return game->IsEnded(); }, 30));
    EXPECT_EQ(Count(sounds, "washtub-outro"), 1);
    // The washtub may stay in reach for a moment after the game has ended, so this waits instead
    // of checking at once.
    EXPECT_TRUE(app.RunUntil([&] { return !WashtubTakesTaps(); }, 10))
        << "a game that is over would take the taps of the picture under it";
}

} // namespace
} // namespace Ruridid::Story::MiniGames::WashtubGame
