#include "story/tales/redhead/RedHeadStory.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/redhead/scenario1/RedHeadStoryScenario1.h"

namespace Ruridid {

void RegisterRedHeadStory(Registry& registry) {
    using namespace Story::RedHeadStory;
    using namespace Story::RedHeadStory::Scenario1;
    registry.Add<RedHeadStoryDoorAnimator, RedHeadStoryDoor>();
    registry.Add<RedHeadStoryDog, RedHeadStoryDogsFoodAnimator, RedHeadStoryDogsFood, RedHeadStoryDogsBowlAnimator,
                 RedHeadStoryMirrorHint, RedHeadStoryScenarioInstaller, RedHeadStory1StartBranch,
                 RedHeadStoryDoorFirstBranch, RedHeadStoryDogBranch, RedHeadStoryBasketBranch,
                 RedHeadStoryMirrorSkipBranch, RedHeadStoryHouseExitQuestionBranch, RedHeadStoryMirrorTakeBranch,
                 RedHeadStoryClotheslineBranch, RedHeadStoryFlowerbedBranch, RedHeadStory1ExitBranch,
                 RedHeadStoryScenario1, RedHeadStoryScenarioAsyncFactory1>();
}

} // namespace Ruridid
