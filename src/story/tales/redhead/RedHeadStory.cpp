/*
 * Adds the tale's component, branch and scenario classes to the registry, chapter by chapter, and
 * then its three chapter factories. The door classes that the chapters share go in first, on their
 * own. Nothing is created or played here.
 */
#include "story/tales/redhead/RedHeadStory.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/components/ParticlesTrigger.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/redhead/scenario1/RedHeadStoryScenario1.h"
#include "story/tales/redhead/scenario2/RedHeadStoryScenario2.h"
#include "story/tales/redhead/scenario3/RedHeadStoryScenario3.h"

namespace Ruridid {

// The first chapter's namespace is opened in full, while the second and third get only short
// aliases. Several class names repeat between chapters: RedHeadStoryScenarioInstaller exists in
// all three, so without a prefix it means the first chapter's, and opening another chapter's
// namespace as well would make it ambiguous.
void RegisterRedHeadStory(Registry& registry) {
    using namespace Story::RedHeadStory;
    using namespace Story::RedHeadStory::Scenario1;
    namespace Scenario2 = Story::RedHeadStory::Scenario2;
    namespace Scenario3 = Story::RedHeadStory::Scenario3;
    registry.Add<RedHeadStoryDoorAnimator, RedHeadStoryDoor>();
    // Holds every class that the first chapter's header describes with BOOST_DESCRIBE_CLASS, 17 in
    // all, from the dog to the scenario. A class added to that header belongs in this list too.
    registry
        .Add<RedHeadStoryDog, RedHeadStoryDogsFoodAnimator, RedHeadStoryDogsFood, RedHeadStoryDogsBowlAnimator,
             RedHeadStoryMirrorHint, RedHeadStoryScenarioInstaller, RedHeadStory1StartBranch,
             RedHeadStoryDoorFirstBranch, RedHeadStoryDogBranch, RedHeadStoryBasketBranch, RedHeadStoryMirrorSkipBranch,
             RedHeadStoryHouseExitQuestionBranch, RedHeadStoryMirrorTakeBranch, RedHeadStoryClotheslineBranch,
             RedHeadStoryFlowerbedBranch, RedHeadStory1ExitBranch, RedHeadStoryScenario1>();
    registry
        .Add<Scenario2::RedHeadStoryCrow, Scenario2::RedHeadStoryScenarioInstaller, Scenario2::RedHeadStoryStartBranch,
             Scenario2::RedHeadStoryDoorBranch, Scenario2::RedHeadStoryCrowRopeBranch,
             Scenario2::RedHeadStoryBerryBushBranch, Scenario2::RedHeadStoryCrowBerryBranch,
             Scenario2::RedHeadStoryRopeBranch, Scenario2::RedHeadStoryDoorOpenBranch,
             Scenario2::RedHeadStoryDoorOpenSecondBranch, Scenario2::RedHeadStoryCourtyardBranch,
             Scenario2::RedHeadStoryMirrorBranch, Scenario2::RedHeadStoryTraceShowBranch,
             Scenario2::RedHeadStoryTraceBranch, Scenario2::RedHeadStoryExitBranch, RedHeadStoryScenario2>();
    // The last two names carry no Scenario3 prefix, unlike the rest of the list, because they are
    // found through the using directives above.
    registry.Add<
        Scenario3::RedHeadStoryBroomAnimator, Scenario3::RedHeadStoryClearSparkles,
        Scenario3::RedHeadStoryPlatesAnimator, Scenario3::RedHeadStoryTrollAnimator, Scenario3::RedHeadStoryTrollHero,
        Scenario3::RedHeadStoryScenarioInstaller, Scenario3::RedHeadStoryStartBranch,
        Scenario3::RedHeadStorySweepBranch, Scenario3::RedHeadStoryBroomBranch, Scenario3::RedHeadStoryPlate1Branch,
        Scenario3::RedHeadStoryPlate2Branch, Scenario3::RedHeadStoryPlate3Branch, Scenario3::RedHeadStoryCupBranch,
        Scenario3::RedHeadStoryTable1Branch, Scenario3::RedHeadStoryTable2Branch, Scenario3::RedHeadStoryTable3Branch,
        Scenario3::RedHeadStoryBlanketBranch, Scenario3::RedHeadStoryPortraitBranch,
        Scenario3::RedHeadStoryPortraitWithShardBranch, Scenario3::RedHeadStoryShardBranch,
        Scenario3::RedHeadStoryMirrorUnitedBranch, Scenario3::RedHeadStoryGrannyBranch,
        Scenario3::RedHeadStoryRedHoodBranch, Scenario3::RedHeadStoryWolfBranch, Scenario3::RedHeadStoryTrollBranch,
        Scenario3::RedHeadStoryExitBranch, RedHeadStoryMessBranch, RedHeadStoryScenario3>();
    // The text is the qualified name that the three factory aliases share, without the closing
    // number. An alias leaves no type name of its own, so the name has to be given as text, and
    // the compiler does not check it: renaming the aliases leaves it unchanged. The factories
    // stand in chapter order, 1 to 3.
    Story::AddChapterFactories<RedHeadStoryScenarioAsyncFactory1, RedHeadStoryScenarioAsyncFactory2,
                               RedHeadStoryScenarioAsyncFactory3>(
        registry, "Ruridid::Story::RedHeadStory::RedHeadStoryScenarioAsyncFactory");
}

} // namespace Ruridid
