/*
 * Runs the palace room in a fixed order: two forks, each repeated until its deciding branch has
 * ended, then the key game, the pigeons' talk and the straw.
 */
#include "story/tales/snowqueen/scenario2/SnowQueenScenario2.h"

#include "core/async/Timeline.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"

namespace Ruridid::Story::SnowQueen::Scenario2 {

Promise<> SnowQueenStoryPigeon::Phrase(Ref<StoryPhrase> phrase) {
    co_await _speaker->Phrase(phrase);
}

Promise<> SnowQueenStoryPigeonsUnlockBranch::Play() {
    co_await Timeline::SkipFrame();
    _pigeons->ChangeStateWithoutSound();
    EndBranch();
}

} // namespace Ruridid::Story::SnowQueen::Scenario2

namespace Ruridid::Story::SnowQueen {

Promise<> SnowQueenStoryScenario2::PlaySequence() {
    while (!_pigeonsLockedBranch->IsEnded())
        co_await _roomEnterFork->ChooseBranch();
    while (!_chestSecondBranch->IsEnded())
        co_await _pigeonsSpokenFork->ChooseBranch();
    co_await _findKeyGame->Play();
    co_await _pigeonsReleasedBranch->Play();
    // Done before the wait, which holds the sequence until the click.
    _straw.ClickableObject().ResetHighlight();
    CloseViewMenu().SetModel(*_strawFirstMenu);
    co_await _straw.WaitForClickAndPlay();
    // Both views share one menu, so the second model is set only after the step begun by the click
    // has finished.
    CloseViewMenu().SetModel(*_strawSecondMenu);
    co_await CloseViewMenu().Play();
    co_await CloseViewMenu().HideMenuAsync();
}

} // namespace Ruridid::Story::SnowQueen
