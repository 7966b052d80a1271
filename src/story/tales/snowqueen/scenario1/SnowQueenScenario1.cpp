/*
 * Plays the garden chapter as a chain of awaited steps: two forks, a mini-game, a talk and, if
 * still needed, a search. Branches report completion through EndBranch and the fork loops ask
 * IsEnded, so a branch that never reports it can be played without moving the chapter on. The
 * flowers are handled as a group, each call being passed to every one of them.
 */
#include "story/tales/snowqueen/scenario1/SnowQueenScenario1.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::SnowQueen::Scenario1 {

Promise<> SnowQueenStoryFlowers::Phrase(Ref<StoryPhrase> phrase) {
    co_await _speaker->Phrase(phrase);
}

void SnowQueenStoryFlowers::ResetHighlight() {
    for (const Ref<Story2StatesClickableObject>& flower : _flowers)
        flower->ResetHighlight();
}

void SnowQueenStoryFlowers::DisableHighlight() {
    for (const Ref<Story2StatesClickableObject>& flower : _flowers)
        flower->DisableHighlight();
}

void SnowQueenStoryFlowers::ChangeState() {
    for (const Ref<Story2StatesClickableObject>& flower : _flowers)
        flower->ChangeStateWithoutSound();
}

Promise<> SnowQueenStoryFlowerBranch::Play() {
    co_await _hero->Phrase(_heroFlowerReactionPhrase);
    // Not awaited, so the highlight goes out without waiting for the three seconds of the sad
    // look.
    RunPromise(Object(), Bind(this, &SnowQueenStoryFlowerBranch::LookSad));
    _flowers->DisableHighlight();
}

Promise<> SnowQueenStoryFlowerBranch::LookSad() {
    co_await _heroEmotions->SetEmotionForSeconds(StoryHeroEmotion::Sad, 3);
}

Promise<> SnowQueenStoryFlowerReviveBranch::Play() {
    co_await Timeline::SkipFrame();
    _flowers->ChangeState();
    EndBranch();
}

Promise<> SnowQueenStory1ExitBranch::Play() {
    _wizardEyeFx->SetVisible(false);
    co_await _speaker->Phrase(_speakerOutroPhrase);
    EndBranch();
}

} // namespace Ruridid::Story::SnowQueen::Scenario1

namespace Ruridid::Story::SnowQueen {

Promise<> SnowQueenStoryScenario1::PlaySequence() {
    CloseViewMenu().SetModel(*_mirrorFirstMenu);
    // Other branches of the fork may be chosen in between; only the end of the crow's branch
    // leaves the loop.
    while (!_crowBranch->IsEnded())
        co_await _crowFork->ChooseBranch();
    while (!_flowerGameBranch->IsEnded())
        co_await _flowerFork->ChooseBranch();
    co_await _flowerGame->Play();
    co_await _flowerDialogueBranch->Play();
    // Asked only after the talk, so a shard found early in a fork still leaves the game and the
    // talk to be played; what falls away is the second menu, the owl's question and the window.
    if (_shardBranch->IsEnded())
        co_return;
    CloseViewMenu().SetModel(*_mirrorSecondMenu);
    co_await _shardSearchBranch->Play();
    co_await _window.WaitForClickAndPlay();
}

} // namespace Ruridid::Story::SnowQueen
