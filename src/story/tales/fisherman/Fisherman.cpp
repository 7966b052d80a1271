/*
 * Hands the registry the types of the fisherman tale, chapter by chapter, and then the factories
 * of its three chapters. Each Add call takes one chapter's installer, the branches that its
 * scenario plays and the scenario itself; the second and third also take the chapter's own
 * characters and objects. Nothing is created or played here, so the function only needs a registry
 * to write to.
 */
#include "story/tales/fisherman/Fisherman.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/physics/Collider.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/fisherman/scenario1/FishermanScenario1.h"
#include "story/tales/fisherman/scenario2/FishermanScenario2.h"
#include "story/tales/fisherman/scenario3/FishermanScenario3.h"

namespace Ruridid {

void RegisterFisherman(Registry& registry) {
    using namespace Story::Fisherman;
    // The chapter namespaces stay written out because names such as
    // FishermanStoryScenarioInstaller occur in each of them; the scenario classes live one
    // namespace further out and need no prefix.
    registry
        .Add<Scenario1::FishermanStoryScenarioInstaller, Scenario1::FishermanStory1StartBranch,
             Scenario1::FishermanStoryWashtubFirstBranch, Scenario1::FishermanStoryOldLadyBranch,
             Scenario1::FishermanStoryWashtubSecondBranch, Scenario1::FishermanStoryBroomBranch,
             Scenario1::FishermanStoryRagBranch, Scenario1::FishermanStoryBucketBranch,
             Scenario1::FishermanStory1ShardBranch, Scenario1::FishermanStory1ExitBranch, FishermanStoryScenario1>();
    registry
        .Add<Scenario2::FishermanStoryBeachCharacterAnimator, Scenario2::FishermanStoryBeachCharacter,
             Scenario2::FishermanStoryBeachCharacters, Scenario2::FishermanStorySeine,
             Scenario2::FishermanStoryScenarioInstaller, Scenario2::FishermanStory2StartBranch,
             Scenario2::FishermanStorySeineBranch, Scenario2::FishermanStoryTreeFirstBranch,
             Scenario2::FishermanStorySeagullFirstBranch, Scenario2::FishermanStorySeagullSecondBranch,
             Scenario2::FishermanStoryTreeSecondBranch, Scenario2::FishermanStoryAfterGameBranch,
             Scenario2::FishermanStory2ShardBranch, Scenario2::FishermanStory2ExitBranch, FishermanStoryScenario2>();
    registry
        .Add<Scenario3::FishermanStoryOctopus, Scenario3::FishermanStoryOctopusWaypoint,
             Scenario3::FishermanStoryOctopusArenaController, Scenario3::FishermanStoryScenarioInstaller,
             Scenario3::FishermanStory3StartBranch, Scenario3::FishermanStoryCastleBranch,
             Scenario3::FishermanStory3AfterGameBranch, Scenario3::FishermanStoryCastleSecondBranch,
             Scenario3::FishermanStory3ShardBranch, Scenario3::FishermanStory3ExitBranch, FishermanStoryScenario3>();
    // The factories are aliases of one template, and an alias leaves no name of its own in the
    // type. The string therefore gives their shared name, without the final 1, 2 or 3.
    Story::AddChapterFactories<FishermanStoryScenarioAsyncFactory1, FishermanStoryScenarioAsyncFactory2,
                               FishermanStoryScenarioAsyncFactory3>(
        registry, "Ruridid::Story::Fisherman::FishermanStoryScenarioAsyncFactory");
}

} // namespace Ruridid
