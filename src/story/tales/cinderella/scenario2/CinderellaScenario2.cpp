#include "story/tales/cinderella/scenario2/CinderellaScenario2.h"

#include "core/async/Timeline.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Cinderella::Scenario2 {

void CinderellaStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = CinderellaStoryScenarioBindings;
    container.BindInstance(*_guard);
    container.BindInstance(*_door);
    container.BindInstance(*_mirror, std::string(Ids::mirror));
    container.BindInstance(*_shard, std::string(Ids::shard));
    container.BindInstance(*_letter, std::string(Ids::letter));
    container.BindInstance(*_princeAfraidIcon, std::string(Ids::princeAfraidIcon));
    container.BindInstance(*_princeHappyIcon, std::string(Ids::princeHappyIcon));
    BindPhrasesByName(container, *this);
}

Promise<> CinderellaStory2StartBranch::Play() {
    co_await _hero->ShowAsync();
    co_await _hero->Phrase(_heroIntroPhrase);
    EndBranch();
}

Promise<> CinderellaStoryPrinceHappyBranch::Play() {
    co_await _hero->Phrase(_heroInvitedPhrase);
    co_await _princeHappyIcon->Hide();
    EndBranch();
}

Promise<> CinderellaStoryPrinceAfraidBranch::Play() {
    co_await _hero->Phrase(_heroDangerPhrase);
    co_await _princeAfraidIcon->Hide();
    EndBranch();
}

Promise<> CinderellaStoryShardClickBranch::Play() {
    co_await _shard->Hide();
    EndBranch();
}

Promise<> CinderellaStoryGuardShardBranch::Play() {
    co_await _guard->Phrase(_guardHideItPhrase);
    co_await _shard->Hide();
    EndBranch();
}

Promise<> CinderellaStoryDoorOpenBranch::Play() {
    _door->ChangeStateWithoutSound();
    co_await Timeline::SkipFrame();
    EndBranch();
}

Promise<> CinderellaStoryAfterGameBranch::Play() {
    co_await SayInTurn({{_guard, _guardThanksPhrase}, {_hero, _heroWizardEyePhrase}});
    co_await _wizardEyeFx->SetVisibleAsync(true);
    EndBranch();
}

Promise<> CinderellaStoryLetterBranch::Play() {
    co_await _hero->Phrase(_heroLetterPhrase);
    co_await _letter->Take(_hero->Object().Position());
    EndBranch();
}

Promise<> CinderellaStory2ExitBranch::Play() {
    co_await _wizardEyeFx->SetVisibleAsync(false);
    co_await _hero->Phrase(_heroOutroPhrase);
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
