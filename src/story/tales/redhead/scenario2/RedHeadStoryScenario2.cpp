/*
 * Plays the chapter at the forest house as one coroutine that awaits its steps in turn.
 * PlaySequence takes five clicks in a fixed order, with the berry game after the third, then runs
 * two searches through forks. The Play methods above it are the steps behind such clicks and
 * choices, and they reach the door, crow, rope and berries that the installer binds into the
 * container.
 */
#include "story/tales/redhead/scenario2/RedHeadStoryScenario2.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"

namespace Ruridid::Story::RedHeadStory::Scenario2 {

Promise<> RedHeadStoryCrow::Transfer() {
    co_await _animator->RunAsync();
}

Promise<> RedHeadStoryCrow::Phrase(Ref<StoryPhrase> phrase) {
    co_await _speaker->Phrase(phrase);
}

void RedHeadStoryScenarioInstaller::InstallBindings(Container& container) {
    BindByType(container, _door, _crow, _bush, _berries);
    // Both are a StoryStaticObject, so the type alone could not tell them apart; the branches ask
    // for them by these ids.
    BindByName(container, *this, {"trace", "rope"});
}

Promise<> RedHeadStoryDoorBranch::Play() {
    co_await _door->Knock();
    co_await SayInTurn({{_hero, _heroDoorQuestion}, {_speaker, _speakerDoorSentence}});
    EndBranch();
}

Promise<> RedHeadStoryBerryBushBranch::Play() {
    // Started but not awaited, so Play finishes at once and the three seconds run beside whatever
    // follows.
    RunPromise(Object(), Bind(this, &RedHeadStoryBerryBushBranch::WaitAndHideBerries));
    co_return;
}

Promise<> RedHeadStoryBerryBushBranch::WaitAndHideBerries() {
    co_await Timeline::Delay(3);
    _bush->ChangeStateWithoutSound();
}

Promise<> RedHeadStoryCrowBerryBranch::Play() {
    co_await _berries->RunAsync();
    // Flight and caw run together, and the rope lights up only after both have finished.
    co_await PromiseAll(Object(), {Bind(this, &RedHeadStoryCrowBerryBranch::CrowTransfer),
                                   Bind(this, &RedHeadStoryCrowBerryBranch::CrowCaw)});
    _rope->ShowMagicHighlight();
    co_await _rope->RunAnimation();
    co_await _hero->Phrase(_heroRopeReaction);
    EndBranch();
}

Promise<> RedHeadStoryRopeBranch::Play() {
    co_await _door->SetOpenedStateAsync();
    co_await _hero->Phrase(_heroWizardEye);
    co_await _wizardEye->SetVisibleAsync(true);
    _door->ShowMagicHighlight();
    EndBranch();
}

Promise<> RedHeadStoryTraceBranch::Play() {
    co_await _hero->Phrase(_heroOutro);
    co_await _traceHuge->Hide();
    _wizardEyeFx->SetVisible(false);
    EndBranch();
}

Promise<> RedHeadStoryExitBranch::Play() {
    co_await _speaker->Phrase(_speakerOutro);
    co_await PromiseAll(
        Object(), {Bind(this, &RedHeadStoryExitBranch::HideHero), Bind(this, &RedHeadStoryExitBranch::HideSpeaker)});
}

} // namespace Ruridid::Story::RedHeadStory::Scenario2

namespace Ruridid::Story::RedHeadStory {

Promise<> RedHeadStoryScenario2::PlaySequence() {
    co_await _door.WaitForClickAndPlay();
    co_await _crowFirst.WaitForClickAndPlay();
    co_await _berryBush.WaitForClickAndPlay();
    co_await _berryGame->Play();
    co_await _crowSecond.WaitForClickAndPlay();
    co_await _rope.WaitForClickAndPlay();
    CloseViewMenu().SetModel(*_mirrorMenu);
    // The body runs before the test, so at least one choice is made; looks at other branches
    // repeat until the close view itself, compared by address, is chosen.
    do
        currentBranch = co_await _wizardEyeFork->ChooseBranch();
    while (currentBranch.Get() != &CloseViewMenu());
    // Both searches share the one close view menu, so its model must be swapped before the second
    // fork offers it.
    CloseViewMenu().SetModel(*_traceMenu);
    co_await _traceShowBranch->Play();
    do
        currentBranch = co_await _traceFork->ChooseBranch();
    while (currentBranch.Get() != &CloseViewMenu());
}

} // namespace Ruridid::Story::RedHeadStory
