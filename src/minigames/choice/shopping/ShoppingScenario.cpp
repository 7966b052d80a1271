/*
 * Runs the shop by passing its rounds to the drag-and-drop scenario and giving the board its list.
 * The base start and the round scenario's start both finish before the list is set up.
 */
#include "minigames/choice/shopping/ShoppingScenario.h"

#include "minigames/choice/shopping/Board.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"

namespace Ruridid::Minigames::Shopping {

Promise<> ShoppingScenario::OnStartGame() {
    co_await ChooseCorrectLettersScenario::OnStartGame();
    co_await _roundScenario->StartGame();
    std::vector<const IContentUnit*> units;
    // Gathers the right answers in round order, so the list reads in the order of play.
    for (const RoundAnswers& round : GetRounds())
        for (const RoundAnswerPtr& answer : round.GetCorrect())
            units.push_back(answer->GetUnit());
    _board->SetupUnits(units);
}

Promise<> ShoppingScenario::OnRunRound(RoundArgs roundArgs) {
    return _roundScenario->RunRound(std::move(roundArgs));
}

Promise<> ShoppingScenario::OnFinishGame() {
    _roundScenario->StopGame();
    return ChooseCorrectLettersScenario::OnFinishGame();
}

} // namespace Ruridid::Minigames::Shopping
