/*
 * Waits for clicks on scene objects in a fixed order and plays one story branch after another, all
 * as coroutines. The branches await the door, carriage and horse components, which pair an
 * animation with sound or speech. The installer binds those components by type and the look-alike
 * objects and phrases by name, which is how the branches' Inject fields find them. The sequence
 * also depends on a branch's end mark: the fork repeats until the carriage branch has ended.
 */
#include "story/tales/pussinboots/scenario3/PussInBootsScenario3.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::PussInBootsStory::Scenario3 {

Promise<> PussInBootsStoryDoor::Knock() {
    co_await PromiseAll(Object(), {Bind(_animator.Get(), &TriggerAnimator::RunAsync),
                                   Bind(this, &PussInBootsStoryDoor::PlayKnockSound)});
}

Promise<> PussInBootsStoryDoor::PlayKnockSound() {
    co_await _sound->PlayAsync();
    co_await _sound->PlayAsync();
}

Promise<> PussInBootsStoryCarriage::Move() {
    _carriage->SetValue(true);
    co_await _moveAnimator->RunAsync();
    _carriage->SetValue(false);
    _winSound->Play();
}

Promise<> PussInBootsStoryHorse::Phrase(Ref<StoryPhrase> phrase) {
    co_await _speaker->Phrase(phrase);
}

void PussInBootsStoryHorse::Hide() {
    // Starts the animation without waiting, so the hero's next line in the carriage branch can
    // begin while the horse is still going.
    _animator->Run();
}

void PussInBootsScenario3Installer::InstallBindings(Container& container) {
    namespace Ids = PussInBootsStoryScenario3Bindings;
    BindByType(container, _horse, _mirror, _door, _carriage, _apples);
    // These need names because type cannot tell them apart: miller and puss are both StoryHero,
    // and the other three share Story2StatesClickableObject.
    BindByName(container, *this, {Ids::appleTree, Ids::clickableCarriage, Ids::window, Ids::miller, Ids::puss});
    BindPhrasesByName(container, *this);
}

Promise<> PussInBootsStoryDoorBranch::Play() {
    co_await _door->Knock();
    co_await SayInTurn({{_hero, _heroClosedPhrase}, {_speaker, _speakerWizardEyePhrase}});
    // The eye stays on until the castle branch that always follows.
    co_await _wizardEyeFx->SetVisibleAsync(true);
}

Promise<> PussInBootsStoryCarriageBranch::Play() {
    _carriage->ChangeStateWithoutSound();
    co_await SayInTurn({{_hero, _heroCarriagePhrase}, {_speaker, _speakerCarriagePhrase}});
    // The horse takes a tap only now.
    co_await _horse->WaitActivate();
    co_await _horse->Phrase(_horsePhrase);
    _horse->Hide();
    co_await SayInTurn({{_hero, _heroHorsePhrase}, {_speaker, _speakerApplePhrase}});
    _appleTree->ResetHighlight();
    // Reached only after the tree's highlight is reset, as PlaySequence leaves its fork on this
    // mark and then waits for the tree.
    EndBranch();
}

Promise<> PussInBootsStoryApplesBranch::Play() {
    _appletree->ChangeStateWithoutSound();
    _window->ChangeStateWithoutSound();
    co_await _apples->RunAnimation();
    co_await _carriage->Move();
    EndBranch();
}

Promise<> PussInBootsStory3ExitBranch::Play() {
    _heroEmotions->SetEmotion(StoryHeroEmotion::Happy);
    // Both appear at once, and the outro waits for the slower of the two.
    co_await PromiseAll(Object(),
                        {Bind(_puss.Get(), &StoryHero::ShowAsync), Bind(_miller.Get(), &StoryHero::ShowAsync)});
    co_await _speaker->Phrase(_speakerOutroPhrase);
    EndBranch();
}

} // namespace Ruridid::Story::PussInBootsStory::Scenario3

namespace Ruridid::Story::PussInBootsStory {

Promise<> PussInBootsStoryScenario3::PlaySequence() {
    co_await _door.WaitForClickAndPlay();
    co_await _castle.WaitForClickAndPlay();
    // Any other choice, such as the tree's remark, leads round to the fork again.
    while (!_carriageBranch->IsEnded())
        currentBranch = co_await _appleFork->ChooseBranch();
    co_await _appletree.WaitForClickAndPlay();
    // Set before the wait, so the menu already holds the mirror's model when the window is
    // clicked.
    CloseViewMenu().SetModel(*_mirrorMenu);
    co_await _window.WaitForClickAndPlay();
    co_await _shardGame->Play();
}

} // namespace Ruridid::Story::PussInBootsStory
