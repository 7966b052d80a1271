#include "story/tales/snowqueen/scenario2/SnowQueenScenario2.h"

#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"

namespace Ruridid::Story::SnowQueen::Scenario2 {

Promise<> SnowQueenStoryPigeon::Phrase(Ref<StoryPhrase> phrase) {
    co_await _speaker->Phrase(phrase);
}

Promise<> SnowQueenStory2StartBranch::Play() {
    co_await _hero->ShowAsync();
    co_await _speaker->Phrase(_speakerIntroPhrase);
    co_await _hero->Phrase(_heroIntroPhrase);
    co_await _wizardEyeFx->SetVisibleAsync(true);
    EndBranch();
}

Promise<> SnowQueenStoryStrawBranch::Play() {
    co_await _hero->Phrase(_heroStrawPhrase);
}

Promise<> SnowQueenStoryChestFirstBranch::Play() {
    co_await _hero->Phrase(_heroChestPhrase);
}

Promise<> SnowQueenStoryPigeonsLockedBranch::Play() {
    co_await _pigeons->Phrase(_pigeonsFasterPhrase);
    co_await _hero->Phrase(_heroRescuePhrase);
    co_await _pigeons->Phrase(_pigeonsTrollPhrase);
    co_await _hero->Phrase(_heroReleasePhrase);
    co_await _pigeons->Phrase(_pigeonsKeyPhrase);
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

Promise<> SnowQueenStoryPigeonsReleasedBranch::Play() {
    co_await _speaker->Phrase(_speakerGameOutroPhrase);
    co_await _pigeons->Phrase(_pigeonsThanksPhrase);
    co_await _hero->Phrase(_heroThanksPhrase);
    co_await _speaker->Phrase(_speakerShardPhrase);
    co_await _pigeons->Phrase(_pigeonsStrawPhrase);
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

Promise<> SnowQueenStory2ShardBranch::Play() {
    co_await _hero->Phrase(_heroShardPhrase);
    co_await _mirror->Take(_hero->Object().Position());
    EndBranch();
}

Promise<> SnowQueenStory2ExitBranch::Play() {
    co_await _speaker->Phrase(_speakerOutroPhrase);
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
