#include "story/tales/pussinboots/scenario2/PussInBootsScenario2.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::PussInBootsStory::Scenario2 {

void PussInBootsScenario2Installer::InstallBindings(Container& container) {
    namespace Ids = PussInBootsStoryScenario2Bindings;
    BindByType(container, _fish, _skirt);
    BindByName(container, *this, {Ids::mirror, Ids::skirtClose, Ids::riverStone, Ids::beachStone});
    // The owl's line after the game stands in the field named for the line before it, and is asked for by its own id.
    BindPhrasesByName(container, *this, {{"speakerGameIntroPhrase", Ids::speakerGameOutroPhrase}});
}

Promise<> PussInBootsStorySkirtBranch::Play() {
    co_await _hero->Phrase(_heroSkirtPhrase);
    // The sad look runs on by itself for its three seconds, and ends with the chapter if that goes first.
    RunPromise(Object(), Bind(_heroEmotions.Get(), &StoryHeroEmotions::SetEmotionForSeconds), StoryHeroEmotion::Sad,
               3.f);
    co_await PromiseAll(Object(), {Bind(_skirtClose.Get(), &StoryCloseViewObject::Hide),
                                   Bind(_skirt.Get(), &TriggerAnimator::RunAsync)});
    EndBranch();
}

Promise<> PussInBoots2ExitBranch::Play() {
    co_await _speaker->Phrase(_speakerGameOutroPhrase);
    co_await _stone->WaitActivate();
    co_await _stone->RunAnimation();
    co_await SayInTurn({{_fish, _fishCatPhrase},
                        {_hero, _heroOutroPhrase},
                        {_fish, _fishCastlePhrase},
                        {_speaker, _speakerOutroPhrase}});
    EndBranch();
}

} // namespace Ruridid::Story::PussInBootsStory::Scenario2

namespace Ruridid::Story::PussInBootsStory {

Promise<> PussInBootsStoryScenario2::PlaySequence() {
    co_await _beachStone.WaitForClickAndPlay();
    _menuMain->SetModel(*_beachMenu);
    co_await _menuMain->Play();
    co_await _afterBeachBranch->Play();
    do
        currentBranch = co_await _riverFork->ChooseBranch();
    while (currentBranch != _riverBranch);
    co_await _riverStone.WaitForClickAndPlay();
    co_await _fishGame->Play();
}

} // namespace Ruridid::Story::PussInBootsStory
