/*
 * Fills the registry for the whole tale: one Add call per chapter lists its components, branches
 * and scenario, and a last call adds the four chapter factories. No chapter is played here. The
 * using directives pile up as the function goes on, so the order of the calls decides which names
 * can be written without a prefix.
 */
#include "story/tales/snowqueen/SnowQueen.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "imaging/sprites/MaterialHelpers.h"
#include "shell/audio/TovuAudio.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/snowqueen/scenario1/SnowQueenScenario1.h"
#include "story/tales/snowqueen/scenario2/SnowQueenScenario2.h"
#include "story/tales/snowqueen/scenario3/SnowQueenScenario3.h"
#include "story/tales/snowqueen/scenario4/SnowQueenScenario4.h"

namespace Ruridid {

void RegisterSnowQueen(Registry& registry) {
    using namespace Story::SnowQueen;
    using namespace Story::SnowQueen::Scenario1;
    // The scenario itself lives in the outer SnowQueen namespace, the rest of the list in
    // Scenario1, hence the two directives above. The two shard branches are distinct types, so
    // each has its own entry.
    registry.Add<SnowQueenStoryFlowers, SnowQueenStory1StartBranch, SnowQueenStoryCrowBranch,
                 SnowQueenStoryFlowerBranch, SnowQueenStoryFlowerGameBranch, SnowQueenStoryFlowerReviveBranch,
                 SnowQueenStoryFlowerDialogueBranch, SnowQueenStoryShardSearchBranch, SnowQueenStory1ShardBranch,
                 SnowQueenStory1Shard2Branch, SnowQueenStory1ExitBranch, SnowQueenStoryScenario1>();
    using namespace Story::SnowQueen::Scenario2;
    // Names of Scenario1 are still visible here, since a using directive lasts to the end of the
    // block. The digit in names such as SnowQueenStory1StartBranch and SnowQueenStory2StartBranch
    // keeps them apart; a class name shared by two opened chapters would be ambiguous.
    registry.Add<SnowQueenStoryPigeon, SnowQueenStory2StartBranch, SnowQueenStoryStrawBranch,
                 SnowQueenStoryChestFirstBranch, SnowQueenStoryPigeonsLockedBranch, SnowQueenStoryChestSecondBranch,
                 SnowQueenStoryPigeonsUnlockBranch, SnowQueenStoryPigeonsReleasedBranch, SnowQueenStoryHairpinBranch,
                 SnowQueenStoryBraceletBranch, SnowQueenStory2ShardBranch, SnowQueenStory2ExitBranch,
                 SnowQueenStoryScenario2>();
    using namespace Story::SnowQueen::Scenario3;
    registry.Add<SnowQueenStoryTroll, SnowQueenStoryScenarioInstaller, SnowQueenStory3StartBranch,
                 SnowQueenStoryIceHeapBranch, SnowQueenStorySnowQueenBranch, SnowQueenStoryIceHeapSecondBranch,
                 SnowQueenStoryHeapHideBranch, SnowQueenStoryAfterGameBranch, SnowQueenStory3ShardBranch,
                 SnowQueenStory3ExitBranch, SnowQueenStoryScenario3>();
    namespace Scenario4 = Story::SnowQueen::Scenario4;
    // Scenario3 is still open and has a SnowQueenStoryScenarioInstaller too, so this chapter is
    // reached through an alias and each of its names is qualified. SnowQueenStoryScenario4 needs
    // no prefix, as it comes from the outer namespace.
    registry.Add<Scenario4::SnowQueenStoryPictureRopes, Scenario4::SnowQueenStoryScenarioInstaller,
                 Scenario4::SnowQueenStory4StartBranch, Scenario4::SnowQueenStoryPageFirstBranch,
                 Scenario4::SnowQueenStoryTrollBranch, Scenario4::SnowQueenStoryPageSecondBranch,
                 Scenario4::SnowQueenStoryPageFlipBranch, Scenario4::SnowQueenStoryTrollLooseBranch,
                 Scenario4::SnowQueenStory4ExitBranch, SnowQueenStoryScenario4>();
    // The string is the factories' qualified name without the closing digit. It is plain text, so
    // the compiler does not tie it to the types.
    Story::AddChapterFactories<SnowQueenStoryScenarioAsyncFactory1, SnowQueenStoryScenarioAsyncFactory2,
                               SnowQueenStoryScenarioAsyncFactory3, SnowQueenStoryScenarioAsyncFactory4>(
        registry, "Ruridid::Story::SnowQueen::SnowQueenStoryScenarioAsyncFactory");
}

} // namespace Ruridid
