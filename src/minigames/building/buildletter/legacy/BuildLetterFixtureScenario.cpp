/*
 * Sets up the draggable sweet and the letter's text on load, then runs one round that lasts until
 * the cake is pressed: the press reaches LetterMenu::EatCake, which completes the promise awaited
 * here.
 */
#include "minigames/building/buildletter/legacy/BuildLetterFixtureScenario.h"

#include "data/content/ContentRecords.h"
#include "engine/text/Text.h"
#include "minigames/building/buildletter/BuildLetterScenario.h"
#include "minigames/building/buildletter/legacy/LetterLegacy.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid::Minigames::BuildLetter {

Promise<> BuildLetterFixtureScenario::OnLoad() {
    _draggable->Init(_home->Position(), _skin);
    _letter->SetText(_content->GetLetter(args).GetValue());
    co_return;
}

Promise<> BuildLetterFixtureScenario::OnRunScenario() {
    eventBus->Send(StartMinigameArgs{args, 1, 1});
    eventBus->Send(StartRoundArgs{0, 1});
    _stuffing.Init(_stuffingIndex, _fadeTime);
    // Bound right before the wait with nothing awaited between; EatCake ignores presses until
    // WaitCompleting has armed its source.
    _cake->onMouseDownEvent += Bind(_letterMenu.Get(), &LetterMenu::EatCake);
    co_await _letterMenu->WaitCompleting();
    eventBus->Send(SuccessArgs{true, true});
    eventBus->Send(CompleteRoundArgs{0, 1});
}

} // namespace Ruridid::Minigames::BuildLetter
