/*
 * Plays the pond: PlaySequence leads from the frog to the mosquitoes, their game and the heap, and
 * the two branches here start some effects without waiting for them.
 */
#include "story/tales/thumbelina/scenario1/ThumbelinaScenario1.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Thumbelina::Scenario1 {

Promise<> ThumbelinaStoryMosquitoSecondBranch::Play() {
    co_await _wizardEyeFx->SetVisibleAsync(false);
    // Awaiting this would hold the game back until the mosquitoes had gone.
    RunPromise(Object(), Bind(this, &ThumbelinaStoryMosquitoSecondBranch::WaitAndHideMosquitos));
    EndBranch();
}

Promise<> ThumbelinaStoryMosquitoSecondBranch::WaitAndHideMosquitos() {
    co_await Timeline::Delay(2);
    _mosquitos->ChangeStateWithoutSound();
}

Promise<> ThumbelinaStorySpoonBranch::Play() {
    co_await _hero->Phrase(_heroSpoonPhrase);
    co_await _spoon->Take(_frog->Object().Position());
    // Take has been awaited, so the frog's spoon starts only after the flight.
    _spoonFrog->Run();
    EndBranch();
}

} // namespace Ruridid::Story::Thumbelina::Scenario1

namespace Ruridid::Story::Thumbelina {

Promise<> ThumbelinaStoryScenario1::PlaySequence() {
    CloseViewMenu().SetModel(*_shardMenu);
    // Mosquitoes tapped first leave the frog's branch unended, so the fork is offered again.
    while (!_frogBranch->IsEnded())
        currentBranch = co_await _frogFork->ChooseBranch();
    co_await _mosquitos.WaitForClickAndPlay();
    co_await _mosquitoGame->Play();
    co_await _afterGameBranch->Play();
    co_await _trashHeap.WaitForClickAndPlay();
}

} // namespace Ruridid::Story::Thumbelina
