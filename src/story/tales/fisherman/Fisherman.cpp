#include "story/tales/fisherman/Fisherman.h"

#include "core/animation/TriggerAnimator.h"
#include "story/engine/minigames/framework/StoryMiniGame.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/fisherman/scenario1/FishermanScenario1.h"

namespace Ruridid {

void RegisterFisherman(Registry& registry) {
    using namespace Story::Fisherman;
    registry.Add<Scenario1::FishermanStoryScenarioInstaller, Scenario1::FishermanStory1StartBranch,
                 Scenario1::FishermanStoryWashtubFirstBranch, Scenario1::FishermanStoryOldLadyBranch,
                 Scenario1::FishermanStoryWashtubSecondBranch, Scenario1::FishermanStoryBroomBranch,
                 Scenario1::FishermanStoryRagBranch, Scenario1::FishermanStoryBucketBranch,
                 Scenario1::FishermanStory1ShardBranch, Scenario1::FishermanStory1ExitBranch, FishermanStoryScenario1,
                 FishermanStoryScenarioAsyncFactory1>();
}

} // namespace Ruridid
