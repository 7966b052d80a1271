/*
 * Plays the yard chapter: PlaySequence takes the player through the door, a first fork and a
 * second one, and the branches do the talking and the acting. Branches await the dog, food and
 * bowl components, whose animator classes set a trigger and wait for a closing state. Whether the
 * house was left before the dog's branch played is kept in _basketReceived, which picks the later
 * menu and hint.
 */
#include "story/tales/redhead/scenario1/RedHeadStoryScenario1.h"

#include "core/animation/AnimatorExtension.h"
#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::RedHeadStory::Scenario1 {

Promise<> RedHeadStoryDog::PlayAngryAsync() {
    // Runs beside the growl, and only the growl's end is waited for.
    _angryAnimator->Run();
    co_await _growlSound->PlayAsync();
}

void RedHeadStoryDog::SetHappy() {
    _happyAnimator->Run();
    _tailAnimator->SetValue(true);
}

void RedHeadStoryDog::SetIdle() {
    _happyAnimator->Run();
    _tailAnimator->SetValue(false);
}

Promise<> RedHeadStoryDog::Phrase(Ref<StoryPhrase> phrase) {
    co_await _heroSpeaker->Phrase(phrase);
}

void RedHeadStoryDogsFoodAnimator::Validate() {
    GetAnimator().RequireParameter(_jumpTrigger);
    GetAnimator().RequireState(_hiddenState);
}

Promise<> RedHeadStoryDogsFoodAnimator::Put() {
    GetAnimator().SetTrigger(_jumpTrigger);
    co_await WaitStateEnterAsync(GetAnimator(), _hiddenState, 0);
}

Promise<> RedHeadStoryDogsFood::WaitFeed() {
    co_await _dogsFoodAnimator->Put();
}

void RedHeadStoryDogsBowlAnimator::Validate() {
    GetAnimator().RequireParameter(_fillTrigger);
    GetAnimator().RequireState(_filledState);
}

Promise<> RedHeadStoryDogsBowlAnimator::WaitFill() {
    GetAnimator().SetTrigger(_fillTrigger);
    co_await WaitStateEnterAsync(GetAnimator(), _filledState, 0);
    _winSound->Play();
}

Promise<> RedHeadStoryMirrorHint::Play() {
    co_await _helper->Phrase(_phrase);
}

void RedHeadStoryScenarioInstaller::InstallBindings(Container& container) {
    BindByType(container, _door, _dog, _dogsFood, _dogsBowl, _dogFoodHint);
}

Promise<> RedHeadStoryDoorFirstBranch::Play() {
    co_await _door->Knock();
    co_await _door->SetOpenedStateAsync();
    co_await SayInTurn({{_hero, _heroNoRedHead}, {_hero, _heroUseMagic}, {_speaker, _speakerUseMagic}});
    co_await _wizardEyeFx->SetVisibleAsync(true);
    EndBranch();
}

Promise<> RedHeadStoryDogBranch::Play() {
    co_await _dog->PlayAngryAsync();
    co_await _speaker->Phrase(_speakerFeedTheDog);
    // The hint runs while the food waits for its tap and is stopped before the food jumps.
    _dogFoodHint->Run();
    co_await _dogsFood->WaitActivate();
    _dogFoodHint->Stop();
    co_await _dogsFood->WaitFeed();
    // The bowl fills only after the food has reached its hidden state, so the two moves never
    // overlap.
    co_await _dogsBowl->WaitFill();
    _dog->SetHappy();
    co_await SayInTurn({{_hero, _heroAskDog}, {_dog, _dogAnswer}});
    _dog->SetIdle();
    EndBranch();
}

Promise<> RedHeadStory1ExitBranch::Play() {
    _wizardEyeFx->SetVisible(false);
    co_await _hero->Phrase(_heroOutro);
    co_await _hero->HideAsync();
    EndBranch();
}

} // namespace Ruridid::Story::RedHeadStory::Scenario1

namespace Ruridid::Story::RedHeadStory {

Promise<> RedHeadStoryScenario1::PlaySequence() {
    co_await PromiseBranchClickWithHint(_door, _doorHint);
    CloseViewMenu().SetModel(*_houseFirstMenu);
    for (;;) {
        currentBranch = co_await _dogDoorFork->ChooseBranch();
        // The fork can return the close view menu itself as the choice. The question branch is
        // then played directly and currentBranch is not reassigned here, so the test below still
        // sees the menu and the loop goes on.
        if (currentBranch.Get() == &CloseViewMenu()) {
            _basketReceived = true;
            co_await _houseExitQuestionBranch->Play();
        }
        if (currentBranch.Get() == _dogBranch.Get())
            break;
    }
    // With the dog chosen first the flag is still false and the menu with the basket is set; with
    // the house first and then the dog it is true, and the one without is set.
    CloseViewMenu().SetModel(_basketReceived ? *_houseWithoutBasketMenu : *_houseWithBasketMenu);
    while (!_mirrorTakeBranch->IsEnded())
        currentBranch = _basketReceived ? co_await _doorFork->ChooseBranchWithHint(_dogMirrorHint)
                                        : co_await _doorFork->ChooseBranch();
}

} // namespace Ruridid::Story::RedHeadStory
