/*
 * Wakes the owl, brings on the friends at the end, and runs the chapter's sequence. Two forks
 * repeat until a particular branch has ended, and taps and games follow in a fixed order.
 */
#include "story/tales/cinderella/scenario3/CinderellaScenario3.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"

namespace Ruridid::Story::Cinderella::Scenario3 {

void CinderellaStoryOwl::OpenEyes() {
    _eyeAnimator->Run();
    // The sparkle is started but not awaited, so a caller goes on while it still plays.
    RunPromise(Object(), Bind(_effect.Get(), &MiniGames::StoryMiniGameRightAnswerEffect::PlayAsync));
}

void CinderellaStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = CinderellaStoryScenarioBindings;
    BindByType(container, _owl, _curtains, _dresser, _mirror);
    // The bookcase and table share a type, as do the three heroes, so these are told apart by id.
    BindByName(container, *this, {Ids::bookcase, Ids::table, Ids::cinderella, Ids::fairy, Ids::prince});
    BindPhrasesByName(container, *this);
}

Promise<> CinderellaStoryDresser2Branch::Play() {
    co_await _dresser->ChangeStateAsync();
    // The owl wakes only once both the hero and the curtains are still again.
    co_await PromiseAll(Object(), {Bind(this, [this] { return _hero->Phrase(_heroCurtainsPhrase); }),
                                   Bind(_curtains.Get(), &TriggerAnimator::RunAsync)});
    // Counts from the slower of the two: with a 3 s phrase and 2 s curtains, the eyes open about
    // 3.5 s after both began.
    co_await Timeline::Delay(0.5f);
    _owl->OpenEyes();
    _owl->ResetHighlight();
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
    // Set once up front; this sequence never plays the close view itself.
    CloseViewMenu().SetModel(*_mirrorMenu);
    // Any other choice just offers the fork again.
    while (!_owl1Branch->IsEnded())
        co_await _owlFork->ChooseBranch();
    co_await _dresser1.WaitForClickAndPlay();
    while (!_table2Branch->IsEnded())
        co_await _tableFork->ChooseBranch();
    // Reached only after _table2Branch has ended, and that branch has already rearmed the second
    // dresser awaited next.
    co_await _tableGame->Play();
    co_await _dresser2.WaitForClickAndPlay();
    co_await _owl.WaitForClickAndPlay();
    co_await _bookcase.WaitForClickAndPlay();
    co_await _shardGame->Play();
}

} // namespace Ruridid::Story::Cinderella
