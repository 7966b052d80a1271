#include "story/tales/fisherman/scenario1/FishermanScenario1.h"

#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Fisherman::Scenario1 {

void FishermanStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = FishermanStoryScenarioBindings;
    container.BindInstance(*_mirror);
    container.BindInstance(*_washtub);
    container.BindInstance(*_oldLady);
    container.BindInstance(*_broom, std::string(Ids::broom));
    container.BindInstance(*_rag, std::string(Ids::rag));
    container.BindInstance(*_bucket, std::string(Ids::bucket));
    BindPhrasesByName(container, *this);
}

Promise<> FishermanStoryOldLadyBranch::Play() {
    co_await SayInTurn({{_hero, _heroGreetingsPhrase},
                        {_oldLady, _oldLadyGreetingsPhrase},
                        {_hero, _heroWaitPhrase},
                        {_oldLady, _oldLadyRepairPhrase}});
    _washtub->ResetHighlight();
    EndBranch();
}

Promise<> FishermanStoryBroomBranch::Play() {
    co_await _broom->RunAnimation();
    EndBranch();
}

Promise<> FishermanStoryRagBranch::Play() {
    co_await _rag->RunAnimation();
    EndBranch();
}

Promise<> FishermanStoryBucketBranch::Play() {
    co_await _bucket->RunAnimation();
    EndBranch();
}

Promise<> FishermanStory1ShardBranch::Play() {
    co_await _hero->Phrase(_heroShardPhrase);
    co_await _mirror->Take(_hero->Object().Position());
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
