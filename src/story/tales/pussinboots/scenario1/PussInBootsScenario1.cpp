/*
 * Runs the mill chapter: the scenario awaits each step before the next, while the branches play
 * the speech, sounds and effects on objects that the installer has bound. The wizard's eye is
 * shared between branches: the house branch shows it, and the map branch hides it after the close
 * view.
 */
#include "story/tales/pussinboots/scenario1/PussInBootsScenario1.h"

#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::PussInBootsStory::Scenario1 {

Promise<> PussInBootsStoryHouse::PlayDoorSound() {
    co_await _doorOpenSound->PlayAsync();
}

void PussInBootsScenario1Installer::InstallBindings(Container& container) {
    namespace Ids = PussInBootsStoryScenario1Bindings;
    BindByType(container, _miller, _game, _house);
    // Both are StoryCloseViewObject, so the type alone could not tell them apart; the branches ask
    // for them by these ids.
    BindByName(container, *this, {Ids::map, Ids::shard});
    BindPhrasesByName(container, *this);
}

Promise<> PussInBootsStoryHouseBranch::Play() {
    co_await _house->PlayDoorSound();
    co_await _hero->Phrase(_heroWizardEyePhrase);
    co_await _wizardEyeFx->SetVisibleAsync(true);
}

Promise<> PussInBootsStoryMapBranch::Play() {
    co_await _hero->Phrase(_heroMapPhrase);
    // The eye fades while the map is put away.
    _wizardEyeFx->SetVisible(false);
    co_await _map->Hide();
    _heroEmotions->SetEmotion(StoryHeroEmotion::Happy);
    EndBranch();
}

} // namespace Ruridid::Story::PussInBootsStory::Scenario1

namespace Ruridid::Story::PussInBootsStory {

Promise<> PussInBootsStoryScenario1::PlaySequence() {
    // Tapping the house here leaves the miller's branch unended, so house, house, miller takes
    // three passes.
    while (!_millerBranch->IsEnded())
        currentBranch = co_await _millerFork->ChooseBranch();
    _house.ClickableObject().ResetHighlight();
    co_await _house.WaitForClickAndPlay();
    CloseViewMenu().SetModel(*_shardMenu);
    co_await CloseViewMenu().Play();
    // The same menu plays again with the map, and is hidden only after this second round.
    CloseViewMenu().SetModel(*_mapMenu);
    co_await CloseViewMenu().Play();
    co_await CloseViewMenu().HideMenuAsync();
    co_await _mapGame->Play();
}

} // namespace Ruridid::Story::PussInBootsStory
