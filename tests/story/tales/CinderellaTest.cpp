#include "engine/physics/Collider.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/lock/StoryLockGame.h"
#include "story/engine/minigames/pumpkin/StoryPumpkinGame.h"
#include "story/engine/minigames/tool/StoryToolGame.h"
#include "story/engine/objects/StoryHero.h"
#include "story/tales/TaleFixture.h"

namespace Ruridid::Story {
namespace {

using namespace MiniGames;
using testing::ElementsAreArray;

/// Cinderella's kitchen and palace gate, heard line by line, with their games played the right way.
class CinderellaTest : public TaleFixture {
protected:
    static bool AnyoneSpeaking() { return std::ranges::any_of(All<StoryHeroSpeaker>(), &StoryHeroSpeaker::IsSpeaking); }

    static void TapCollider(const Collider& collider) {
        Tap(View::Current().WorldToScreen(collider.WorldBounds().Center()));
    }

    /// Picks the tool that the pumpkin wants and taps the pumpkin with it, a little at a time.
    void MovePumpkin() {
        for (PumpkinGame::StoryPumpkinGameGameplay* gameplay : All<PumpkinGame::StoryPumpkinGameGameplay>()) {
            const std::string expected = gameplay->ExpectedTool();
            if (expected.empty() || frame++ % 15 != 0)
                continue;
            const ToolGame::StoryToolGameTool* active = gameplay->Controller().ActiveTool();
            if (active && active->Id() == expected) {
                Tap(View::Current().WorldToScreen(gameplay->Pumpkin().Object().Position() + Vec3(0, 0.8f, 0)));
                continue;
            }
            for (const Ref<ToolGame::StoryToolGameTool>& tool : gameplay->Controller().Tools())
                if (tool->Id() == expected && tool->IsEnabled())
                    Tap(tool->Object());
        }
    }

    /// Taps the trash off the cogs, then the cogs back in their order; with `wrongCogs`, that many cogs out of turn
    /// first.
    void MoveLock() {
        using namespace LockGame;
        for (StoryLockGameGameplay* gameplay : All<StoryLockGameGameplay>()) {
            const StoryLockGameCogController& controller = gameplay->Controller();
            if (frame++ % 20 != 0)
                continue;
            for (const Ref<StoryLockGameCog>& cog : controller.Cogs()) {
                if (controller.NextOrder() < 0) {
                    for (const Ref<StoryLockGameTrash>& trash : cog->Info().RelatedTrash())
                        if (trash->Collision().IsEnabled())
                            return TapCollider(trash->Collision());
                    continue;
                }
                // The cogs take taps once the line of the change of phase is over.
                if (!cog->Collision().IsEnabled() || cog->IsMoving() || AnyoneSpeaking() ||
                    std::ranges::count(spoken, std::string("lock-phase-change")) == 0)
                    continue;
                const bool right = cog->Info().CorrectOrder() == controller.NextOrder();
                if (right != (wrongCogs > 0)) {
                    wrongCogs -= !right;
                    return TapCollider(cog->Collision());
                }
            }
        }
    }

    void MoveGames() {
        MovePumpkin();
        MoveLock();
        // Who says the owl's line of a wrong cog: it is the owl's voice, so it comes from the owl.
        if (!spoken.empty() && spoken.back() == "speaker-wrong-cog" && !wrongCogSpeaker) {
            for (StoryHero* hero : All<StoryHero>())
                if (hero->Object().Get<StoryHeroSpeaker>().IsSpeaking())
                    wrongCogSpeaker = hero->Object().Name();
        }
    }

    int frame = 0;
    int wrongCogs = 0;
    std::optional<std::string> wrongCogSpeaker;
};

TEST_F(CinderellaTest, TheRatTalksThenThePumpkinBecomesACarriageAndTheRatGivesTheShard) {
    std::optional<bool> carriageAtIntro;
    const auto carriage = [] {
        SceneObject* found = World::Current().SceneRoot().FindDescendant("Carriage");
        return found && found->IsActiveInHierarchy();
    };
    PlayChapter("cinderella", {"cinderella-1"}, 0, {"Rat", "Pumpkin", "Mirror"}, [&] {
        MoveGames();
        if (!spoken.empty() && spoken.back() == "intro" && !carriageAtIntro)
            carriageAtIntro = carriage();
    });
    EXPECT_THAT(spoken, ElementsAreArray({"speaker-intro", "hero-intro", "hero-wizard-eye", "speaker-wizard-eye",
                                          "hero-greetings", "rat-greetings", "hero-wanna-help", "rat-cinderella",
                                          "hero-where-shard", "rat-shard", "hero-give-me-shard", "rat-pumpkin", "intro",
                                          "outro", "rat-thanks", "hero-shard-reaction"}));
    EXPECT_EQ(carriageAtIntro, false) << "the pumpkin turns only once the game's intro has been said";
}

/// The gate's lines from the guard's stop to the question, and from the truth to the end.
const std::vector<std::string> kStop = {"hero-intro", "guard-stop", "speaker-question"};
const std::vector<std::string> kTruth = {"guard-proof",   "hero-cinderella", "guard-show",        "hero-shard",
                                         "guard-hide-it", "lock-game-intro", "lock-phase-change", "lock-game-outro",
                                         "guard-thanks",  "hero-wizard-eye", "hero-letter",       "hero-outro"};

/// With `wrongCog`, the owl's line for a cog tapped out of turn comes right after the cogs are all out.
std::vector<std::string> Gate(std::vector<std::string> choices, bool wrongCog = false) {
    std::vector<std::string> lines = kStop;
    lines.insert(lines.end(), choices.begin(), choices.end());
    lines.insert(lines.end(), kTruth.begin(), kTruth.end());
    if (wrongCog)
        lines.insert(std::ranges::find(lines, "lock-game-outro"), "speaker-wrong-cog");
    return lines;
}

TEST_F(CinderellaTest, TheAfraidPrinceGoesStraightToTheTruthAndTheOwlSaysTheWrongCog) {
    wrongCogs = 1;
    PlayChapter("cinderella", {"cinderella-1", "cinderella-2"}, 1,
                {"Guard", "PrinceAfraid", "Mirror", "Shard", "Door", "Letter"}, [&] { MoveGames(); });
    EXPECT_THAT(spoken, ElementsAreArray(Gate({"hero-danger"}, true)));
    EXPECT_EQ(wrongCogSpeaker, "Narrator");
}

TEST_F(CinderellaTest, TheGladPrinceIsAMixUpAndTheAfterLieMenuOffersTheAfraidOne) {
    PlayChapter("cinderella", {"cinderella-1", "cinderella-2"}, 1,
                {"Guard", "PrinceHappy", "PrinceAfraid", "Shard", "Mirror", "Door", "Letter"}, [&] { MoveGames(); });
    EXPECT_THAT(spoken, ElementsAreArray(Gate({"hero-invited", "guard-lie", "speaker-lie", "hero-danger"})));
}

TEST_F(CinderellaTest, AnAfterLieMenuThatAlsoOffersTheGladPrinceEndsTheMixUpOnceItIsUsedUp) {
    // The glad prince chosen from both menus: the second choice closes the after-lie menu, which then has nothing left
    // to offer, so the mix-up is told twice and the truth follows instead of a third time for ever.
    Assets::Current().Provide("templates/test/cinderella-gate.yaml", R"(
use: templates/story/cinderella/chapter-2
children:
  PrinceAfterLieMenu:
    StoryCloseViewMenuTemplate:
      _pairs: [[PrinceMenu/PrinceHappy, Branches/PrinceHappyBranch], [PrinceMenu/PrinceAfraid, Branches/PrinceAfraidBranch]]
)");
    Assets::Current().Provide("scenes/cinderella-test.yaml", R"(
use: scenes/cinderella
children:
  Page/Chapters/Gate: {CinderellaStoryScenarioAsyncFactory2: {_prototype: templates/test/cinderella-gate}}
)");
    PlayChapter("cinderella-test", {"cinderella-1", "cinderella-2"}, 1,
                {"Guard", "PrinceHappy", "Mirror", "Shard", "Door", "Letter"}, [&] { MoveGames(); });
    EXPECT_THAT(spoken, ElementsAreArray(Gate(
                            {"hero-invited", "guard-lie", "speaker-lie", "hero-invited", "guard-lie", "speaker-lie"})));
}

TEST_F(CinderellaTest, TheGamesNotYetShownLeaveTheTapsInTheMiddleOfTheRatThePumpkinAndTheGuardToTheChapter) {
    // Each game lies unseen over its chapter's picture until it begins: a tap in the middle of what is armed, where
    // the game's pumpkin or its lock lie, still reaches the chapter.
    const auto tapWhenArmed = [&](const char* name) {
        StoryClickableHighlightingObject* object = nullptr;
        EXPECT_TRUE(app.RunUntil(
            [&] {
                MoveGames();
                SceneObject* found = World::Current().SceneRoot().FindDescendant(name);
                object = found ? found->Find<StoryClickableHighlightingObject>() : nullptr;
                return object && object->IsWaiting();
            },
            60 * 120))
            << name;
        if (!object)
            return;
        app.Step(20);
        TapCollider(object->Object().Get<Collider>());
        EXPECT_TRUE(app.RunUntil([&] { return !object->IsWaiting(); }, 30)) << "the tap on the middle of " << name;
    };
    World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
        "cinderella", RunStoryArgs({"cinderella-1", "cinderella-2"}, 0, ""));
    WaitForSwitch();
    tapWhenArmed("Rat");
    tapWhenArmed("Pumpkin");
    tapWhenArmed("Mirror");
    World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
        "cinderella", RunStoryArgs({"cinderella-1", "cinderella-2"}, 1, ""));
    WaitForSwitch();
    tapWhenArmed("Guard");
}

} // namespace
} // namespace Ruridid::Story
