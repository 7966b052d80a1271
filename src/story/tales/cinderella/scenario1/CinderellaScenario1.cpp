/*
 * Binds the kitchen's objects and phrases, turns the pumpkin, and plays the chapter from the rat
 * to the shard.
 */
#include "story/tales/cinderella/scenario1/CinderellaScenario1.h"

#include "core/async/Timeline.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Cinderella::Scenario1 {

void CinderellaStoryScenarioInstaller::InstallBindings(Container& container) {
    // Each of the three has a different type, so the type alone identifies it; the phrases share
    // one type and need ids.
    BindByType(container, _rat, _pumpkin, _mirror);
    BindPhrasesByName(container, *this);
}

Promise<> CinderellaStoryPumpkinChangeBranch::Play() {
    _pumpkin->ChangeStateWithoutSound();
    co_await Timeline::SkipFrame();
}

} // namespace Ruridid::Story::Cinderella::Scenario1

namespace Ruridid::Story::Cinderella {

Promise<> CinderellaStoryScenario1::PlaySequence() {
    co_await _rat.WaitForClickAndPlay();
    co_await _pumpkin.WaitForClickAndPlay();
    co_await _afterGameBranch->Play();
    // The model must be set before Play, which runs whichever menu was set last.
    CloseViewMenu().SetModel(*_shardMenu);
    co_await CloseViewMenu().Play();
}

} // namespace Ruridid::Story::Cinderella
