#include "story/tales/TaleFixture.h"

#include "core/animation/BoolAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/tree/StoryTreeGame.h"
#include "story/engine/minigames/washtub/StoryWashtubGame.h"
#include "story/engine/objects/StoryGlow.h"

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

    /// Taps a branch of the tree game that is not yet on its shadow, in the middle of it as it lies now.
    void MoveTree() {
        for (auto* controller : All<MiniGames::TreeGame::StoryTreeGameStickController>())
            for (const auto& stick : controller->ActiveSticks())
                if (stick->Collision().IsEnabled()) {
                    const float angle = glm::radians(stick->Object().LocalEuler().z);
                    Tap(View::Current().WorldToScreen(stick->Position() +
                                                      Vec3(-std::sin(angle), std::cos(angle), 0) * 1.2f));
                    app.Step(40);
                    return;
                }
    }

    /// Whether the object's sprites show their glow now: its sparks are flying.
    static bool Glows(std::string_view name) {
        for (auto* glow : World::Current().SceneRoot().FindDescendant(name)->FindAllInChildren<StoryGlow>())
            for (auto* sparks : glow->Object().FindAllInChildren<Particles>())
                if (sparks->IsEmitting())
                    return true;
        return false;
    }

    /// Plays the beach, tapping the objects of `taps` one after another as each is armed, and else the first armed.
    void PlayBeach(std::vector<std::string> taps, const std::function<void()>& each = {}) {
        World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
            "fisherman", RunStoryArgs({"fisherman-1", "fisherman-2"}, 1, ""));
        WaitForSwitch();
        for (int frames = 0; World::Current().SceneName() == "fisherman"; ++frames) {
            ASSERT_LT(frames, 60 * 600) << "the chapter to end";
            app.Step();
            MoveTree();
            if (each)
                each();
            std::vector<StoryClickableHighlightingObject*> armed;
            for (auto* object : All<StoryClickableHighlightingObject>())
                if (object->IsWaiting())
                    armed.push_back(object);
            if (armed.empty())
                continue;
            app.Step(20);
            StoryClickableHighlightingObject* chosen = armed.front();
            if (!taps.empty())
                if (auto found = std::ranges::find(armed, taps.front(), [](auto* one) { return one->Object().Name(); });
                    found != armed.end()) {
                    chosen = *found;
                    taps.erase(taps.begin());
                }
            Tap(chosen->Object());
            // Until the tap's bounce is over, the objects of a fork are still armed.
            app.Step(40);
        }
        EXPECT_THAT(taps, testing::IsEmpty()) << "every tap to have been offered";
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

const std::vector<std::string> kAfterSeagull = {"hero-help",      "seagull-stone", "crab-stone",
                                                "seagull-broken", "tree-intro",    "tree-outro",
                                                "seagull-thanks", "hero-thanks",   "hero-shard"};

TEST_F(FishermanTest, TheBeachHeardWithItsRemarksRepeatedOrTheSeineFirst) {
    struct Case {
        std::vector<std::string> taps;
        std::vector<std::string> before;
    };
    const std::vector<std::string> seine = {"hero-seine", "speaker-help"};
    // The first tree and seagull branches never end: each tap on them says them again, in either fork.
    const Case wandering{{"Seagull", "Seagull", "Tree", "Tree", "Seine", "Tree", "Crab", "Tree", "Seine", "Mirror"},
                         {"hero-greetings", "seagull-no", "hero-greetings", "seagull-no", "hero-tree", "hero-tree",
                          "hero-seine", "speaker-help", "hero-tree"}};
    const Case straight{{"Seine", "Seagull", "Tree", "Seine", "Mirror"}, seine};
    for (const Case& test : {wandering, straight}) {
        spoken.clear();
        PlayBeach(test.taps);
        std::vector<std::string> expected = {"hero-intro", "speaker-intro"};
        expected.insert(expected.end(), test.before.begin(), test.before.end());
        // The chapter closes on the shard, with no word of its own.
        expected.insert(expected.end(), kAfterSeagull.begin(), kAfterSeagull.end());
        EXPECT_THAT(spoken, ElementsAreArray(expected)) << test.taps.front() << " first";
    }
}

TEST_F(FishermanTest, TheBeachSteersWhatGlowsNext) {
    // What glows each time the seine fork, the seagull fork and the tree wait, in the order they come.
    std::vector<std::string> seen;
    std::string last;
    PlayBeach({"Seagull", "Tree", "Seine", "Crab", "Tree", "Seine", "Mirror"}, [&] {
        std::string now;
        for (auto* object : All<StoryClickableHighlightingObject>())
            if (object->IsWaiting() && object->Object().Name() != "Mirror")
                now += object->Object().Name() + (Glows(object->Object().Name()) ? "+ " : "- ");
        if (!now.empty() && now != last)
            seen.push_back(now);
        last = now;
    });
    // A thing tapped stops glowing. The seagull's greeting puts out the seagull and the crab, the seine's branch lights
    // them again, the seagull's second branch puts them out and lights the tree, and the seine glows once more at the
    // end.
    EXPECT_THAT(seen, ElementsAreArray(std::vector<std::string>{"Tree+ Seine+ Seagull+ ", "Tree+ Seine+ Seagull- ",
                                                                "Tree- Seine+ Seagull- ", "Tree- Seagull+ Crab+ ",
                                                                "Tree+ ", "Seine+ "}));
}

TEST_F(FishermanTest, TheTreeIsMendedInsideItsGameAndTheSeineOnTheBeachSparklesOnceBothAreInTheBoat) {
    double gameStarted = -1, treeMended = -1, bothInBoat = -1, seineMended = -1;
    bool treeMendedInGame = false, sparkling = false;
    const auto state = [](const char* character, const char* part) {
        return World::Current()
            .SceneRoot()
            .FindDescendant(character)
            ->FindDescendant(part)
            ->Get<Animator>()
            .GetCurrentStateName();
    };
    PlayBeach({"Seine", "Seagull", "Tree", "Seine", "Mirror"}, [&] {
        const auto games = All<MiniGames::StoryMiniGameBranch>();
        if (games.empty())
            return;
        auto* game = games.front();
        if (gameStarted < 0 && game->IsPlaying())
            gameStarted = Time::Now();
        if (treeMended < 0 &&
            World::Current().SceneRoot().FindDescendant("Tree")->FindDescendant("Right")->IsActive()) {
            treeMended = Time::Now();
            treeMendedInGame = game->IsPlaying();
        }
        if (bothInBoat < 0 && state("Seagull", "Trip") == "AtBoat" && state("Crab", "Trip") == "AtBoat")
            bothInBoat = Time::Now();
        SceneObject& beach = *World::Current().SceneRoot().FindDescendant("SeineOnBeach");
        if (seineMended < 0 && beach.FindDescendant("Whole")->IsActive()) {
            seineMended = Time::Now();
            sparkling = beach.FindDescendant("Sparks")->Get<Particles>().IsPlaying();
        }
    });
    ASSERT_GE(gameStarted, 0);
    ASSERT_GE(treeMended, 0);
    EXPECT_NEAR(treeMended - gameStarted, 3, 0.6) << "three seconds after the eye has closed";
    EXPECT_TRUE(treeMendedInGame);
    ASSERT_GE(bothInBoat, 0);
    ASSERT_GE(seineMended, 0);
    // Half a second in the boat, then the seine's own change and sound, and the seine on the beach with its sparks.
    EXPECT_GT(seineMended - bothInBoat, 0.5);
    EXPECT_LT(seineMended - bothInBoat, 2.5);
    EXPECT_TRUE(sparkling);
}

} // namespace
} // namespace Ruridid::Story
