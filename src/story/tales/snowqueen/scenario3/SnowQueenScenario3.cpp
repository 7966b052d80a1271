/*
 * Plays the chapter of the ice heap and gives the troll a voice that can be skipped. The sequence
 * repeats its fork until the Snow Queen's branch has ended, then waits for the heap to be clicked
 * before the ice game and the talk after it. The troll's phrase, speaking flag and skip button
 * change together: Phrase sets them up and EndPhrase settles them.
 */
#include "story/tales/snowqueen/scenario3/SnowQueenScenario3.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::SnowQueen::Scenario3 {

Promise<> SnowQueenStoryTroll::Phrase(Ref<StoryPhrase> phrase) {
    // Phrase and flag are set before the button is activated and the voice starts, because
    // SkipOnClick and EndPhrase read them.
    _currentPhrase = phrase;
    _speaking = true;
    _skipButton->Activate(Bind(this, &SnowQueenStoryTroll::SkipOnClick));
    // Cut off by a turned page, the voice stops and the button is given back, as at the phrase's own end.
    Promise<> speaking = TovuAudioExtensions::PlayAsync(*_audio, phrase->Voice());
    speaking.WithTerminate(Bind(this, &SnowQueenStoryTroll::EndPhrase));
    co_await speaking;
    EndPhrase();
}

void SnowQueenStoryTroll::SkipOnClick() {
    // Only the voice is stopped here; the flag and the button are left to EndPhrase.
    if (_currentPhrase)
        TovuAudioExtensions::Stop(*_audio, _currentPhrase->Voice());
}

void SnowQueenStoryTroll::EndPhrase() {
    // Termination and the normal end both lead here, so the flag lets the first call do the work
    // and turns a repeated one away.
    if (!_speaking)
        return;
    _speaking = false;
    if (_audio && _currentPhrase)
        TovuAudioExtensions::Stop(*_audio, _currentPhrase->Voice());
    if (_skipButton)
        _skipButton->Deactivate(Bind(this, &SnowQueenStoryTroll::SkipOnClick));
}

void SnowQueenStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = SnowQueenStoryScenarioBindings;
    BindByType(container, _mirror, _ice, _darkness, _snowQueen, _shardGame, _troll);
    BindPhrasesByName(container, *this, {{"heroTrollPhrase", Ids::heroTrollPhrase}});
    // The exit branch uses all three as StoryHero, so their type alone could not tell them apart
    // and they are bound by name.
    BindByName(container, *this, {Ids::kay, Ids::gerda, Ids::littleRogue});
}

Promise<> SnowQueenStory3ShardBranch::Play() {
    co_await _mirror->Take(_hero->Object().Position());
    // Starts once the mirror has been taken, and the branch counts as ended only after the game.
    co_await _shardGame->Play();
    EndBranch();
}

Promise<> SnowQueenStory3ExitBranch::Play() {
    _heroEmotions->SetEmotion(StoryHeroEmotion::Happy);
    // The three appear together, and the pause of 1.5 seconds begins when the last of them is
    // shown.
    co_await PromiseAll(Object(), {Bind(_kay.Get(), &StoryHero::ShowAsync), Bind(_gerda.Get(), &StoryHero::ShowAsync),
                                   Bind(_littleRogue.Get(), &StoryHero::ShowAsync)});
    co_await Timeline::Delay(1.5f);
    co_await _speaker->Phrase(_speakerCheersPhrase);
    co_await _darkness->SetValueAsync(true);
    // The hero slips away in the dark while the owl goes on.
    RunPromise(Object(), Bind(_hero.Get(), &StoryHero::HideAsync));
    co_await SayInTurn({{_speaker, _speakerLightPhrase}, {_troll, _trollPhrase}});
    // The hero's hiding is not awaited, so only the length of the two phrases above keeps it
    // covered by the dark.
    co_await _darkness->SetValueAsync(false);
    co_await _speaker->Phrase(_speakerOutroPhrase);
    EndBranch();
}

} // namespace Ruridid::Story::SnowQueen::Scenario3

namespace Ruridid::Story::SnowQueen {

Promise<> SnowQueenStoryScenario3::PlaySequence() {
    // If the branch has already ended, the fork is not offered at all.
    while (!_snowQueenBranch->IsEnded())
        co_await _snowQueenFork->ChooseBranch();
    co_await _iceHeap.WaitForClickAndPlay();
    co_await _iceGame->Play();
    co_await _afterGameBranch->Play();
    CloseViewMenu().SetModel(*_mirrorMenu);
    co_await CloseViewMenu().Play();
}

} // namespace Ruridid::Story::SnowQueen
