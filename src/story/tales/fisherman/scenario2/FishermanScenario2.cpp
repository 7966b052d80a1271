/*
 * Runs the beach chapter, from the torn seine to its mending. PlaySequence goes through two forks,
 * the tree and its game, and then starts the after-game branch itself, without waiting for a tap.
 * That branch drives the seagull and the crab through their common component, which passes each
 * move on to the two characters and from there to their animators. The seine is held as two
 * objects, and both have to change state for the mending to show.
 */
#include "story/tales/fisherman/scenario2/FishermanScenario2.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::Fisherman::Scenario2 {

Promise<> FishermanStoryBeachCharacterAnimator::MoveToBoat() {
    co_await _onBeachAnimator->RunAsync();
}

Promise<> FishermanStoryBeachCharacterAnimator::MoveToNest() {
    // The way back is played by the figure in the boat, as the one on the beach has already left.
    co_await _onBoatAnimator->RunAsync();
}

Promise<> FishermanStoryBeachCharacter::Phrase(Ref<StoryPhrase> phrase) {
    co_await _speaker->Phrase(std::move(phrase));
}

Promise<> FishermanStoryBeachCharacter::MoveToBoat() {
    co_await _animator->MoveToBoat();
}

Promise<> FishermanStoryBeachCharacter::MoveToNest() {
    co_await _animator->MoveToNest();
}

Promise<> FishermanStoryBeachCharacters::MoveToBoat() {
    // PromiseAll resumes only when both have finished, so the slower of the two decides when the
    // sound comes.
    co_await PromiseAll(Object(), {Bind(_seagull.Get(), &FishermanStoryBeachCharacter::MoveToBoat),
                                   Bind(_crab.Get(), &FishermanStoryBeachCharacter::MoveToBoat)});
    _showSound->Play();
}

Promise<> FishermanStoryBeachCharacters::MoveToNest() {
    co_await PromiseAll(Object(), {Bind(_seagull.Get(), &FishermanStoryBeachCharacter::MoveToNest),
                                   Bind(_crab.Get(), &FishermanStoryBeachCharacter::MoveToNest)});
    _showSound->Play();
}

void FishermanStoryBeachCharacters::DisableHighlight() {
    _seagull->DisableHighlight();
    _crab->DisableHighlight();
}

void FishermanStoryBeachCharacters::ResetHighlight() {
    _seagull->ResetHighlight();
    _crab->ResetHighlight();
}

Promise<> FishermanStorySeine::PlayEffect() {
    co_await _effect->PlayAsync();
}

void FishermanStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = FishermanStoryScenarioBindings;
    BindByType(container, _mirror, _characters);
    // The seagull and the crab are of one type, and so are the tree and the seine, so binding by
    // type could not tell them apart.
    BindByName(container, *this, {Ids::seineOnBeach, Ids::tree, Ids::seine, Ids::seagull, Ids::crab});
    BindPhrasesByName(container, *this);
}

Promise<> FishermanStoryTreeSecondBranch::Play() {
    co_await _wizardEyeFx->SetVisibleAsync(false);
    // The eye has closed by now; the tree's change is left running so that the branch can end
    // without it.
    RunPromise(Object(), Bind(this, &FishermanStoryTreeSecondBranch::WaitAndChangeState));
    EndBranch();
}

Promise<> FishermanStoryTreeSecondBranch::WaitAndChangeState() {
    co_await Timeline::Delay(3);
    _tree->ChangeStateWithoutSound();
}

Promise<> FishermanStoryAfterGameBranch::Play() {
    co_await _seagull->Phrase(_seagullThanksPhrase);
    co_await _characters->MoveToBoat();
    co_await Timeline::Delay(0.5f);
    co_await _seine->ChangeStateAsync();
    // Changed only after the other seine has finished, and before the effect, so that the sparkle
    // plays over the mended state.
    _seineOnBeach->ChangeStateWithoutSound();
    co_await _seineOnBeach->PlayEffect();
    co_await _characters->MoveToNest();
    co_await _hero->Phrase(_heroThanksPhrase);
    // The seine is the next thing to be tapped in PlaySequence, so its highlight comes back while
    // the characters lose theirs.
    _seine->ResetHighlight();
    _characters->DisableHighlight();
    EndBranch();
}

Promise<> FishermanStory2ExitBranch::Play() {
    // Waits one frame, so the branch does not end within the very call that started it.
    co_await Timeline::SkipFrame();
    EndBranch();
}

} // namespace Ruridid::Story::Fisherman::Scenario2

namespace Ruridid::Story::Fisherman {

Promise<> FishermanStoryScenario2::PlaySequence() {
    CloseViewMenu().SetModel(*_shardMenu);
    while (!_seineBranch->IsEnded())
        currentBranch = co_await _seineFork->ChooseBranch();
    // The seagull's first branch and the tree's remark are built with Ends::Never and can repeat
    // here; only the end of the second seagull branch leads on.
    while (!_seagullSecondBranch->IsEnded())
        currentBranch = co_await _seagullFork->ChooseBranch();
    co_await _tree.WaitForClickAndPlay();
    co_await _treeGame->Play();
    co_await _afterGameBranch->Play();
    co_await _seine.WaitForClickAndPlay();
}

} // namespace Ruridid::Story::Fisherman
