/*
 * Plays the troll's cellar as coroutines: a branch awaits its phrases and effects in turn and
 * reports its end with EndBranch. PlaySequence decides which fork, game or branch comes next. The
 * branches meet through injected objects, so what one leaves behind another picks up: the light
 * that the defeated troll's branch turns on stays on until the exit branch turns it off.
 */
#include "story/tales/snowqueen/scenario4/SnowQueenScenario4.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/physics/Collider.h"
#include "imaging/sprites/MaterialHelpers.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::SnowQueen::Scenario4 {

namespace {

Promise<> Speak(StoryTrollSnowQueen& troll, const Inject<StoryPhrase>& phrase, StoryTrollEmotion emotion) {
    return troll.SpeakWithEmotion(Ref<StoryPhrase>(phrase.Get()), emotion);
}

} // namespace

void SnowQueenStoryPictureRopes::DisableHighlight() {
    for (const Ref<StoryStaticObject>& page : _pages)
        page->DisableHighlight();
}

void SnowQueenStoryPictureRopes::ResetHighlight() {
    for (const Ref<StoryStaticObject>& page : _pages)
        page->ResetHighlight();
}

void SnowQueenStoryPictureRopes::Hide() {
    for (const Ref<StoryStaticObject>& page : _pages)
        RunPromise(Object(), Bind(page.Get(), &StoryStaticObject::RunAnimation));
    _decorations->SetEnabled(false);
}

void SnowQueenStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = SnowQueenStoryScenarioBindings;
    BindByType(container, _ropes, _blindEffect);
    BindByName(container, *this, {Ids::troll, Ids::heroAppearanceEffect});
    // The id is "confetti", not the name of the field, so this effect is bound on its own; the
    // exit branch injects it by that id.
    container.BindInstance(*_confettiEffect, std::string(Ids::confettiEffect));
    BindPhrasesByName(container, *this);
}

Promise<> SnowQueenStory4StartBranch::Play() {
    co_await _hero->ShowAsync();
    co_await _hero->Phrase(_heroIntroPhrase);
    co_await Speak(*_troll, _trollIntroPhrase, StoryTrollEmotion::Evil);
    co_await _speaker->Phrase(_speakerIntroPhrase);
    EndBranch();
}

Promise<> SnowQueenStoryTrollBranch::Play() {
    co_await _hero->Phrase(_heroTrollQuestionPhrase);
    co_await Speak(*_troll, _trollEncyclopediaPhrase, StoryTrollEmotion::Evil);
    co_await _hero->Phrase(_heroTrollWhyPhrase);
    co_await Speak(*_troll, _trollMotivationPhrase, StoryTrollEmotion::Fright);
    _troll->SetEmotion(StoryTrollEmotion::Sad);
    co_await _hero->Phrase(_heroTrollKingPhrase);
    co_await Speak(*_troll, _trollKingPhrase, StoryTrollEmotion::Evil);
    co_await _hero->Phrase(_heroTrollAnywayPhrase);
    co_await Speak(*_troll, _trollEndDialoguePhrase, StoryTrollEmotion::Evil);
    // An early tap on a page may have put the glow out; without this the pages would wait unlit in
    // the next fork.
    _ropes->ResetHighlight();
    EndBranch();
}

Promise<> SnowQueenStoryPageFlipBranch::Play() {
    _ropes->Hide();
    EndBranch();
    // Nothing is awaited here, so co_return alone makes this a coroutine that returns its Promise.
    co_return;
}

Promise<> SnowQueenStoryTrollLooseBranch::Play() {
    co_await Speak(*_troll, _trollLoosePhrase, StoryTrollEmotion::Angry);
    co_await Speak(*_troll, _trollShoutPhrase, StoryTrollEmotion::AngryShout);
    co_await _troll->ShowDisappear();
    co_await _blindEffect->SetValueAsync(true);
    // He goes only once the light is fully on, so nobody sees him cut away.
    _troll->Hide();
    EndBranch();
}

Promise<> SnowQueenStory4ExitBranch::Play() {
    RunPromise(Object(), Bind(_hero.Get(), &StoryHero::HideAsync));
    co_await _blindEffect->SetValueAsync(false);
    RunPromise(Object(), Bind(_hero.Get(), &StoryHero::ShowAsync));
    co_await _heroAppearanceEffect->RunAsync();
    // The confetti runs twice: here beside the two lines, then awaited after them, so the branch
    // ends only after the second run and one second more.
    RunPromise(Object(), Bind(_confettiEffect.Get(), &TriggerAnimator::RunAsync));
    co_await SayInTurn({{_hero, _heroWinPhrase}, {_speaker, _speakerWinPhrase}});
    co_await _confettiEffect->RunAsync();
    co_await Timeline::Delay(1);
    EndBranch();
}

} // namespace Ruridid::Story::SnowQueen::Scenario4

namespace Ruridid::Story::SnowQueen {

Promise<> SnowQueenStoryScenario4::PlaySequence() {
    // A page tapped first plays its remark, but the troll's branch has not ended, so the fork is
    // offered again; a tap on the troll then ends the loop after two rounds.
    while (!_trollBranch->IsEnded())
        co_await _trollFork->ChooseBranch();
    co_await _pagesFork->ChooseBranch();
    // One page is enough to go on; without colliders the pages take no more taps during the game.
    for (const Ref<StoryClickableHighlightingObject>& page : _pagesFork->ClickableObjects())
        page->Object().Get<Collider>().SetEnabled(false);
    co_await _storiesGame->Play();
    co_await _trollLooseBranch->Play();
    // The light is still on here and covers the change of scenery, so this must come before the
    // exit branch lifts it.
    _dungeonDecorations->SetEnabled(false);
    _forestDecorations->SetEnabled(true);
    StopBackgroundSound();
    SetBackgroundMusic(*_finalMusic);
    co_await Timeline::SkipFrame();
    PlayBackgroundSound();
}

} // namespace Ruridid::Story::SnowQueen
