/*
 * Enters the tale's three chapters into the registry: for each its components, installer, branches
 * and scenario, and at the end the three scenario factories together. Using directives pile up
 * from chapter to chapter inside the one function, so the order of the blocks decides which short
 * names are still unambiguous.
 */
#include "story/tales/pussinboots/PussInBoots.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/pussinboots/scenario1/PussInBootsScenario1.h"
#include "story/tales/pussinboots/scenario2/PussInBootsScenario2.h"
#include "story/tales/pussinboots/scenario3/PussInBootsScenario3.h"

namespace Ruridid {

void RegisterPussInBoots(Registry& registry) {
    using namespace Story::PussInBootsStory;
    using namespace Story::PussInBootsStory::Scenario1;
    registry.Add<PussInBootsStoryHouse, PussInBootsScenario1Installer, PussInBootsStoryStartBranch,
                 PussInBootsStoryMillerBranch, PussInBootsStoryHouseMillerBranch, PussInBootsStoryHouseBranch,
                 PussInBootsStoryShardBranch, PussInBootsStoryMapBranch, PussInBootsStoryExitBranch,
                 PussInBootsStoryScenario1>();
    using namespace Story::PussInBootsStory::Scenario2;
    registry.Add<PussInBootsScenario2Installer, PussInBootsStory2StartBranch, PussInBootsBeachStoneBranch,
                 PussInBootsStorySkirtBranch, PussInBootsStoryMirrorBranch, PussInBootsStoryAfterBeachBranch,
                 PussInBootsStoryRiverBranch, PussInBootsStoryRiverStoneBranch, PussInBootsStoryRiverStoneSecondBranch,
                 PussInBoots2ExitBranch, PussInBootsStoryScenario2>();
    using namespace Story::PussInBootsStory::Scenario3;
    // PussInBootsStoryMirrorBranch exists in both Scenario2 and Scenario3, and from here on both
    // namespaces are open, so the bare name would be ambiguous and would not compile. In the block
    // above it still means Scenario2's class.
    registry.Add<PussInBootsStoryDoor, PussInBootsStoryCarriage, PussInBootsStoryHorse, PussInBootsScenario3Installer,
                 PussInBootsStory3StartBranch, PussInBootsStoryDoorBranch, PussInBootsStoryCastleBranch,
                 PussInBootsStoryAppletreeBranch, PussInBootsStoryCarriageBranch, PussInBootsStoryApplesBranch,
                 Scenario3::PussInBootsStoryMirrorBranch, PussInBootsStory3ExitBranch, PussInBootsStoryScenario3>();
    // The factories are aliases of one template, not types with names of their own; the text gives
    // the aliases' common name without the closing digit.
    Story::AddChapterFactories<PussInBootsStoryScenarioAsyncFactory1, PussInBootsStoryScenarioAsyncFactory2,
                               PussInBootsStoryScenarioAsyncFactory3>(
        registry, "Ruridid::Story::PussInBootsStory::PussInBootsStoryScenarioAsyncFactory");
}

} // namespace Ruridid
