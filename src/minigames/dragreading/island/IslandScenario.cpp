/*
 * Hands the start and the rounds on to _roundScenario; the base class loads first, and the task
 * units are passed on once that has finished.
 */
#include "minigames/dragreading/island/IslandScenario.h"

#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"

namespace Ruridid::Minigames::Island {

Promise<> IslandScenario::OnLoad() {
    co_await MinigameChooseCorrectLetterScenario::OnLoad();
    _roundScenario->SetTaskUnits(taskUnits);
}

Promise<> IslandScenario::OnStartGame() {
    return _roundScenario->StartGame();
}

Promise<> IslandScenario::OnRunRound(RoundArgs roundArgs) {
    return _roundScenario->RunRound(std::move(roundArgs));
}

} // namespace Ruridid::Minigames::Island
