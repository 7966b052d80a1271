#include "story/tales/snowqueen/scenario2/SnowQueenScenario2.h"

#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"

namespace Ruridid::Story::SnowQueen::Scenario2 {

Promise<> SnowQueenStoryPigeon::Phrase(Ref<StoryPhrase> phrase) {
    co_await _speaker->Phrase(phrase);
}

Promise<> SnowQueenStoryStrawBranch::Play() {
    co_await _hero->Phrase(_heroStrawPhrase);
}

Promise<> SnowQueenStoryChestFirstBranch::Play() {
    co_await _hero->Phrase(_heroChestPhrase);
}

Promise<> SnowQueenStoryPigeonsLockedBranch::Play() {
    co_await SayInTurn({{_pigeons, _pigeonsFasterPhrase},
                        {_hero, _heroRescuePhrase},
                        {_pigeons, _pigeonsTrollPhrase},
                        {_hero, _heroReleasePhrase},
                        {_pigeons, _pigeonsKeyPhrase}});
    _chest->ResetHighlight();
    EndBranch();
}

Promise<> SnowQueenStoryChestSecondBranch::Play() {
    co_await _hero->Phrase(_heroKeyPhrase);
    co_await _wizardEyeFx->SetVisibleAsync(false);
    EndBranch();
}

Promise<> SnowQueenStoryPigeonsUnlockBranch::Play() {
    co_await Timeline::SkipFrame();
    _pigeons->ChangeStateWithoutSound();
    EndBranch();
}

Promise<> SnowQueenStoryHairpinBranch::Play() {
    co_await _hero->Phrase(_heroHairpinPhrase);
    co_await _hairpin->Hide();
    EndBranch();
}

Promise<> SnowQueenStoryBraceletBranch::Play() {
    co_await _hero->Phrase(_heroBraceletPhrase);
    co_await _bracelet->Hide();
    EndBranch();
}

} // namespace Ruridid::Story::SnowQueen::Scenario2

namespace Ruridid::Story::SnowQueen {

Promise<> SnowQueenStoryScenario2::PlaySequence() {
    while (!_pigeonsLockedBranch->IsEnded())
        co_await _roomEnterFork->ChooseBranch();
    while (!_chestSecondBranch->IsEnded())
        co_await _pigeonsSpokenFork->ChooseBranch();
    co_await _findKeyGame->Play();
    co_await _pigeonsReleasedBranch->Play();
    _straw.ClickableObject().ResetHighlight();
    CloseViewMenu().SetModel(*_strawFirstMenu);
    co_await _straw.WaitForClickAndPlay();
    CloseViewMenu().SetModel(*_strawSecondMenu);
    co_await CloseViewMenu().Play();
    co_await CloseViewMenu().HideMenuAsync();
}

} // namespace Ruridid::Story::SnowQueen
