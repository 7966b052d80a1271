#include "story/tales/cinderella/scenario1/CinderellaScenario1.h"

#include "core/async/Timeline.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Cinderella::Scenario1 {

void CinderellaStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = CinderellaStoryScenarioBindings;
    container.BindInstance(*_rat);
    container.BindInstance(*_pumpkin);
    container.BindInstance(*_mirror);
    BindPhrasesByName(container, *this);
}

Promise<> CinderellaStory1StartBranch::Play() {
    co_await _hero->ShowAsync();
    co_await SayInTurn({{_speaker, _speakerIntroPhrase}, {_hero, _heroIntroPhrase}});
    co_await _wizardEyeFx->SetVisibleAsync(true);
    co_await Timeline::Delay(1);
    co_await SayInTurn({{_hero, _heroWizardEyePhrase}, {_speaker, _speakerWizardEyePhrase}});
    co_await _wizardEyeFx->SetVisibleAsync(false);
    EndBranch();
}

Promise<> CinderellaStoryPumpkinChangeBranch::Play() {
    _pumpkin->ChangeStateWithoutSound();
    co_await Timeline::SkipFrame();
}

Promise<> CinderellaStoryAfterGameBranch::Play() {
    co_await _rat->Phrase(_ratThanksPhrase);
}

Promise<> CinderellaStoryMirrorBranch::Play() {
    co_await _mirror->Take(_hero->Object().Position());
    EndBranch();
}

Promise<> CinderellaStory1ExitBranch::Play() {
    co_await _hero->Phrase(_heroShardReactionPhrase);
}

} // namespace Ruridid::Story::Cinderella::Scenario1

namespace Ruridid::Story::Cinderella {

Promise<> CinderellaStoryScenario1::PlaySequence() {
    co_await _rat.WaitForClickAndPlay();
    co_await _pumpkin.WaitForClickAndPlay();
    co_await _afterGameBranch->Play();
    CloseViewMenu().SetModel(*_shardMenu);
    co_await CloseViewMenu().Play();
}

} // namespace Ruridid::Story::Cinderella
