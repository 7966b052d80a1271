#include "story/tales/thumbelina/scenario1/ThumbelinaScenario1.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Thumbelina::Scenario1 {

Promise<> ThumbelinaStory1StartBranch::Play() {
    co_await _hero->ShowAsync();
    co_await _speaker->Phrase(_speakerIntroPhrase);
    co_await _speaker->Phrase(_speakerIntroQuestionPhrase);
    co_await _wizardEyeFx->SetVisibleAsync(true);
    EndBranch();
}

Promise<> ThumbelinaStoryFrogBranch::Play() {
    co_await _frog->Phrase(_frogGreetingPhrase);
    co_await _hero->Phrase(_heroThumbelinaPhrase);
    co_await _frog->Phrase(_frogTrollPhrase);
    co_await _hero->Phrase(_heroCanIPhrase);
    co_await _frog->Phrase(_frogMosquitoPhrase);
    _mosquitos->ResetHighlight();
    EndBranch();
}

Promise<> ThumbelinaStoryMosquitoFirstBranch::Play() {
    co_await _hero->Phrase(_heroMosquitoPhrase);
    EndBranch();
}

Promise<> ThumbelinaStoryMosquitoSecondBranch::Play() {
    co_await _wizardEyeFx->SetVisibleAsync(false);
    RunPromise(Object(), Bind(this, &ThumbelinaStoryMosquitoSecondBranch::WaitAndHideMosquitos));
    EndBranch();
}

Promise<> ThumbelinaStoryMosquitoSecondBranch::WaitAndHideMosquitos() {
    co_await Timeline::Delay(2);
    _mosquitos->ChangeStateWithoutSound();
}

Promise<> ThumbelinaStoryAfterGameBranch::Play() {
    co_await _frog->Phrase(_frogTastyPhrase);
    EndBranch();
}

Promise<> ThumbelinaStorySpoonBranch::Play() {
    co_await _hero->Phrase(_heroSpoonPhrase);
    co_await _spoon->Take(_frog->Object().Position());
    _spoonFrog->Run();
    EndBranch();
}

Promise<> ThumbelinaStory1ShardBranch::Play() {
    co_await _hero->Phrase(_heroShardPhrase);
    co_await _mirror->Take(_hero->Object().Position());
    EndBranch();
}

Promise<> ThumbelinaStory1ExitBranch::Play() {
    co_await _hero->Phrase(_heroQuestionPhrase);
    co_await _frog->Phrase(_frogMousePhrase);
    co_await _speaker->Phrase(_speakerOutroPhrase);
    EndBranch();
}

} // namespace Ruridid::Story::Thumbelina::Scenario1

namespace Ruridid::Story::Thumbelina {

Promise<> ThumbelinaStoryScenario1::PlaySequence() {
    CloseViewMenu().SetModel(*_shardMenu);
    while (!_frogBranch->IsEnded())
        currentBranch = co_await _frogFork->ChooseBranch();
    co_await _mosquitos.WaitForClickAndPlay();
    co_await _mosquitoGame->Play();
    co_await _afterGameBranch->Play();
    co_await _trashHeap.WaitForClickAndPlay();
}

} // namespace Ruridid::Story::Thumbelina
