#include "story/tales/snowqueen/SnowQueen.h"

#include "story/engine/minigames/framework/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/snowqueen/scenario1/SnowQueenScenario1.h"

namespace Ruridid {

void RegisterSnowQueen(Registry& registry) {
    using namespace Story::SnowQueen;
    using namespace Story::SnowQueen::Scenario1;
    registry
        .Add<SnowQueenStoryFlowers, SnowQueenStory1StartBranch, SnowQueenStoryCrowBranch, SnowQueenStoryFlowerBranch,
             SnowQueenStoryFlowerGameBranch, SnowQueenStoryFlowerReviveBranch, SnowQueenStoryFlowerDialogueBranch,
             SnowQueenStoryShardSearchBranch, SnowQueenStory1ShardBranch, SnowQueenStory1Shard2Branch,
             SnowQueenStory1ExitBranch, SnowQueenStoryScenario1, SnowQueenStoryScenarioAsyncFactory1>();
}

} // namespace Ruridid
