#include "story/tales/TaleFixture.h"

#include "core/animation/BoolAnimator.h"
#include "engine/animation/Animator.h"
#include "story/engine/minigames/framework/StoryMiniGame.h"
#include "story/engine/minigames/washtub/StoryWashtubGame.h"

namespace Ruridid::Story {
namespace {

using testing::ElementsAreArray;

/// The fisherman's book, heard line by line.
class FishermanTest : public TaleFixture {
protected:
    /// Picks the tool that the washtub wants and taps the washtub, one use at a time.
    void MoveWashtub() {
        for (auto* gameplay : All<MiniGames::WashtubGame::StoryWashtubGameGameplay>()) {
            auto& controller = gameplay->Controller();
            if (gameplay->IsJudging() || gameplay->Reaction().ExpectedToolIndex() >= gameplay->Reaction().OrderLength())
                continue;
            for (const auto& tool : controller.ToolList())
                if (tool->IsEnabled() && tool->Id() == gameplay->Reaction().ExpectedTool()) {
                    Tap(tool->Object());
                    app.Step(2);
                    Tap(View::Current().WorldToScreen(gameplay->Washtub().Object().Position() + Vec3(0, 1, 0)));
                    app.Step(2);
                }
        }
    }

    void PlayHut(const std::vector<std::string>& taps, const std::function<void()>& each = {}) {
        PlayChapter("fisherman", {"fisherman-1"}, 0, taps, [&] {
            MoveWashtub();
            if (each)
                each();
        });
    }
};

const std::vector<std::string> kGreeting = {"hero-greetings",  "old-lady-greetings", "hero-wait",
                                            "old-lady-repair", "hero-repair",        "speaker-clean"};
const std::vector<std::string> kAfterTools = {"hero-shard", "washtub-intro", "washtub-outro", "old-lady-outro",
                                              "speaker-outro"};

TEST_F(FishermanTest, TheHutHeardWithTheWashtubOrTheOldLadyFirst) {
    struct Case {
        std::vector<std::string> taps;
        bool remark;
    };
    for (const Case& test : {Case{{"OldLady", "Washtub", "Bucket", "Rag", "Broom"}, false},
                             Case{{"Washtub", "OldLady", "Rag", "Broom", "Bucket"}, true}}) {
        spoken.clear();
        PlayHut(test.taps);
        std::vector<std::string> expected = {"speaker-intro", "hero-intro"};
        // The old lady first leaves the washtub's first remark unsaid for good; looked at first, it is said once.
        if (test.remark)
            expected.push_back("hero-washtub-first");
        expected.insert(expected.end(), kGreeting.begin(), kGreeting.end());
        expected.insert(expected.end(), kAfterTools.begin(), kAfterTools.end());
        EXPECT_THAT(spoken, ElementsAreArray(expected)) << test.taps.front() << " first";
    }
}

TEST_F(FishermanTest, EachToolReactsOnceAndTheWashtubTurnsNewThreeSecondsAfterTheShardInsideTheGame) {
    std::map<std::string, int> reactions;
    std::map<std::string, std::string> states;
    double shardSaid = -1, mended = -1;
    bool mendedInGame = false, tappedAgain = false;
    PlayHut({"Broom", "Rag", "Bucket"}, [&] {
        for (auto* tool : All<StoryStaticObject>()) {
            const std::string state = tool->Object().Get<Animator>().GetCurrentStateName();
            if (state == "React" && states[tool->Object().Name()] != "React")
                ++reactions[tool->Object().Name()];
            states[tool->Object().Name()] = state;
            // A tool that has played is tapped again while the others wait: it has left the fork.
            if (!tappedAgain && tool->Object().Name() == "Rag" && tool->IsWaiting() && reactions["Broom"] == 1 &&
                states["Broom"] != "React") {
                tappedAgain = true;
                Tap(World::Current().SceneRoot().FindDescendant("Broom")->Get<StoryStaticObject>().Object());
            }
        }
        if (shardSaid < 0 && !spoken.empty() && spoken.back() == "hero-shard" &&
            std::ranges::none_of(
                AudioMixer::Current().Playing(),
                [](const PlayingSound& sound) { return sound.group == AudioGroup::Voice; }))
            shardSaid = Time::Now();
        auto* washtub = World::Current().SceneRoot().FindDescendant("Mended");
        if (mended < 0 && washtub && washtub->IsActiveInHierarchy()) {
            mended = Time::Now();
            mendedInGame = All<MiniGames::StoryMiniGameBranch>().front()->IsPlaying();
        }
    });
    EXPECT_TRUE(tappedAgain);
    EXPECT_EQ(reactions, (std::map<std::string, int>{{"Broom", 1}, {"Bucket", 1}, {"Rag", 1}}));
    ASSERT_GE(shardSaid, 0);
    ASSERT_GE(mended, 0) << "the washtub to change";
    // The shard flies to the hero once its line is said, and the washtub waits three seconds after that.
    EXPECT_GT(mended - shardSaid, 3);
    EXPECT_LT(mended - shardSaid, 4.5);
    EXPECT_TRUE(mendedInGame) << "the washtub of the picture changes while its game is played";
}

} // namespace
} // namespace Ruridid::Story
