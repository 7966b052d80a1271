#include "story/tales/cinderella/scenario2/CinderellaScenario2.h"

#include "core/async/Timeline.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Cinderella::Scenario2 {

void CinderellaStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = CinderellaStoryScenarioBindings;
    BindByType(container, _guard, _door);
    BindByName(container, *this, {Ids::mirror, Ids::shard, Ids::letter, Ids::princeAfraidIcon, Ids::princeHappyIcon});
    BindPhrasesByName(container, *this);
}

Promise<> CinderellaStoryDoorOpenBranch::Play() {
    _door->ChangeStateWithoutSound();
    co_await Timeline::SkipFrame();
    EndBranch();
}

} // namespace Ruridid::Story::Cinderella::Scenario2

namespace Ruridid::Story::Cinderella {

Promise<> CinderellaStoryScenario2::PlaySequence() {
    CloseViewMenu().SetModel(*_princeMenu);
    co_await _guard.WaitForClickAndPlay();
    co_await CloseViewMenu().Play();
    // A glad prince is a mix-up: the guard and the owl say so, and the child chooses again from the menu after it, for
    // as long as that still offers a picture. A menu used up would end at once with the glad prince still its last
    // choice, and the mix-up would repeat for ever; then the truth is told instead.
    while (CloseViewMenu().currentBranch.Get() == _princeHappyBranch.Get()) {
        co_await _lieBranch->Play();
        if (!_princeAfterLieMenu->HasUnusedObjects())
            break;
        CloseViewMenu().SetModel(*_princeAfterLieMenu);
        co_await CloseViewMenu().Play();
    }
    co_await _truthBranch->Play();
    CloseViewMenu().SetModel(*_shardMenu);
    co_await CloseViewMenu().Play();
    co_await _guardShardBranch->Play();
    co_await _door.WaitForClickAndPlay();
    co_await _afterGameBranch->Play();
    CloseViewMenu().SetModel(*_letterMenu);
    co_await CloseViewMenu().Play();
}

} // namespace Ruridid::Story::Cinderella
