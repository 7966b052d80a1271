/*
 * Scripts the sample chapter as branches that await phrases, animations and effects one after
 * another. The scenario repeats its fork until the butterfly has been heard, then goes through the
 * flower, the mosquito game and the chest. A branch counts as ended once it calls EndBranch, which
 * is what the fork loop checks.
 */
#include "story/engine/sample/StorySample.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::Sample {

Promise<> SampleStartBranch::Play() {
    co_await _hero->ShowAsync();
    co_await _speaker->Phrase(_speakerIntroPhrase);
    co_await _wizardEyeFx->SetVisibleAsync(true);
    EndBranch();
}

Promise<> SampleButterflyBranch::Play() {
    co_await _butterfly->Phrase(_butterflyHelloPhrase);
    _heroEmotions->SetEmotion(StoryHeroEmotion::Happy);
    co_await _hero->Phrase(_heroHelloPhrase);
    _heroEmotions->SetEmotion(StoryHeroEmotion::Neutral);
    EndBranch();
}

Promise<> SampleStoneBranch::Play() {
    // Started without waiting, so the sad face runs its 3 seconds beside the phrase instead of
    // holding it back.
    RunPromise(Object(), Bind(this, [this] { return _heroEmotions->SetEmotionForSeconds(StoryHeroEmotion::Sad, 3); }));
    co_await _hero->Phrase(_heroStonePhrase);
}

Promise<> SampleFlowerBranch::Play() {
    // The sparkles start before the flower moves and last until the owl's phrase is over.
    _sparkles->Show();
    co_await _flower->RunAnimation();
    co_await _speaker->Phrase(_speakerFlowerPhrase);
    _sparkles->Hide();
    co_await _wizardEyeFx->SetVisibleAsync(false);
    EndBranch();
}

Promise<> SampleMenuIntroBranch::Play() {
    // The game's lines leave the hero hidden.
    if (!_hero->Visible())
        co_await _hero->ShowAsync();
    co_await _speaker->Phrase(_speakerChestPhrase);
}

Promise<> SampleTakeBranch::Play() {
    co_await _hero->Phrase(_phrase);
    co_await _object->Take(_hero->Object().Position() + Vec3(0, 3, 0));
    EndBranch();
}

Promise<> SampleExitBranch::Play() {
    RunPromise(Object(),
               Bind(this, [this] { return _heroEmotions->SetEmotionForSeconds(StoryHeroEmotion::Happy, 2); }));
    co_await _speaker->Phrase(_speakerOutroPhrase);
    EndBranch();
}

Promise<> SampleStoryScenario1::PlaySequence() {
    // The close view gets its menu before anything is played, well ahead of the chest.
    CloseViewMenu().SetModel(*_chestMenu);
    // Choosing the stone leaves the butterfly's branch unended, so the fork comes round again;
    // once the butterfly has played, the loop stops, whether or not the stone was tapped.
    while (!_butterflyBranch->IsEnded())
        currentBranch = co_await _fork->ChooseBranchWithHint(_hint);
    co_await _flower.WaitForClickAndPlay();
    co_await _mosquitoGame->Play();
    co_await _chest.WaitForClickAndPlay();
}

void RegisterStorySample(Registry& registry) {
    registry.Add<SampleStartBranch, SampleButterflyBranch, SampleStoneBranch, SampleFlowerBranch, SampleMenuIntroBranch,
                 SampleTakeBranch, SampleExitBranch, SampleStoryScenario1, SampleStoryScenarioAsyncFactory1>();
}

} // namespace Ruridid::Story::Sample
