/*
 * Runs the hut chapter: the installer binds the scene's objects and lines, the branches receive
 * them by injection, and PlaySequence decides which branch may play when. The shard branch leaves
 * a delayed change of the washtub running after it has ended.
 */
#include "story/tales/fisherman/scenario1/FishermanScenario1.h"

#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Fisherman::Scenario1 {

void FishermanStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = FishermanStoryScenarioBindings;
    BindByType(container, _mirror, _washtub, _oldLady);
    // These three share one type, so the name alone tells them apart for the branches that inject
    // them.
    BindByName(container, *this, {Ids::broom, Ids::rag, Ids::bucket});
    BindPhrasesByName(container, *this);
}

Promise<> FishermanStory1ShardBranch::Play() {
    co_await _hero->Phrase(_heroShardPhrase);
    co_await _mirror->Take(_hero->Object().Position());
    // Not awaited, so the branch ends at once and the three seconds run alongside whatever
    // follows.
    RunPromise(Object(), Bind(this, &FishermanStory1ShardBranch::WaitAndChangeWashtub));
    EndBranch();
}

Promise<> FishermanStory1ShardBranch::WaitAndChangeWashtub() {
    co_await Timeline::Delay(3);
    _washtub->ChangeStateWithoutSound();
}

} // namespace Ruridid::Story::Fisherman::Scenario1

namespace Ruridid::Story::Fisherman {

Promise<> FishermanStoryScenario1::PlaySequence() {
    // The fork may play another branch first: washtub, then old lady, makes two passes.
    while (!_oldLadyBranch->IsEnded())
        currentBranch = co_await _oldLadyFork->ChooseBranch();
    co_await _washtub.WaitForClickAndPlay();
    while (!_toolsFork->AllBranchesEnded())
        currentBranch = co_await _toolsFork->ChooseBranch();
    CloseViewMenu().SetModel(*_shardMenu);
    co_await CloseViewMenu().Play();
    co_await _washtubGame->Play();
}

} // namespace Ruridid::Story::Fisherman
