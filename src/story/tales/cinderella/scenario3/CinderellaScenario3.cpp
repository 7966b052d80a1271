#include "story/tales/cinderella/scenario3/CinderellaScenario3.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"

namespace Ruridid::Story::Cinderella::Scenario3 {

void CinderellaStoryOwl::OpenEyes() {
    _eyeAnimator->Run();
    RunPromise(Object(), Bind(_effect.Get(), &MiniGames::StoryMiniGameRightAnswerEffect::PlayAsync));
}

void CinderellaStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = CinderellaStoryScenarioBindings;
    container.BindInstance(*_owl);
    container.BindInstance(*_curtains);
    container.BindInstance(*_dresser);
    container.BindInstance(*_mirror);
    container.BindInstance(*_bookcase, std::string(Ids::bookcase));
    container.BindInstance(*_table, std::string(Ids::table));
    BindPhrasesByName(container, *this);
    container.BindInstance(*_cinderella, std::string(Ids::cinderella));
    container.BindInstance(*_fairy, std::string(Ids::fairy));
    container.BindInstance(*_prince, std::string(Ids::prince));
}

Promise<> CinderellaStoryDresser1Branch::Play() {
    co_await SayInTurn({{_hero, _heroClosedPhrase}, {_speaker, _speakerDresserPhrase}});
    _table->ResetHighlight();
    EndBranch();
}

Promise<> CinderellaStoryTable2Branch::Play() {
    _dresser->ResetHighlight();
    co_await _hero->Phrase(_heroTable2Phrase);
    EndBranch();
}

Promise<> CinderellaStoryDresser2Branch::Play() {
    co_await _dresser->ChangeStateAsync();
    // The owl wakes only once both the hero and the curtains are still again.
    co_await PromiseAll(Object(), {Bind(this, [this] { return _hero->Phrase(_heroCurtainsPhrase); }),
                                   Bind(_curtains.Get(), &TriggerAnimator::RunAsync)});
    co_await Timeline::Delay(0.5f);
    _owl->OpenEyes();
    _owl->ResetHighlight();
    EndBranch();
}

Promise<> CinderellaStoryOwl2Branch::Play() {
    co_await SayInTurn(
        {{_owl, _owlGreetingPhrase}, {_hero, _heroOwlPhrase}, {_owl, _owlShardPhrase}, {_hero, _heroThanksPhrase}});
    _bookcase->ResetHighlight();
    EndBranch();
}

Promise<> CinderellaStory3ExitBranch::Play() {
    co_await PromiseAll(Object(),
                        {Bind(_cinderella.Get(), &StoryHero::ShowAsync), Bind(_prince.Get(), &StoryHero::ShowAsync),
                         Bind(_fairy.Get(), &StoryHero::ShowAsync)});
    co_await _speaker->Phrase(_speakerOutroPhrase);
    EndBranch();
}

} // namespace Ruridid::Story::Cinderella::Scenario3

namespace Ruridid::Story::Cinderella {

Promise<> CinderellaStoryScenario3::PlaySequence() {
    CloseViewMenu().SetModel(*_mirrorMenu);
    while (!_owl1Branch->IsEnded())
        co_await _owlFork->ChooseBranch();
    co_await _dresser1.WaitForClickAndPlay();
    while (!_table2Branch->IsEnded())
        co_await _tableFork->ChooseBranch();
    co_await _tableGame->Play();
    co_await _dresser2.WaitForClickAndPlay();
    co_await _owl.WaitForClickAndPlay();
    co_await _bookcase.WaitForClickAndPlay();
    co_await _shardGame->Play();
}

} // namespace Ruridid::Story::Cinderella
