/*
 * Passes loading, start and rounds of both shark scenarios on to the scene's round scenario. The
 * two differ only in their base class, which supplies the content. The base OnLoad is awaited
 * first, so taskUnits is read only after that load is complete.
 */
#include "minigames/dragreading/feedshark/FeedSharkScenario.h"

#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"

namespace Ruridid::Minigames::FeedShark {

Promise<> FeedSharkScenario::OnLoad() {
    co_await MinigameChooseCorrectLetterScenario::OnLoad();
    _roundScenario->SetTaskUnits(taskUnits);
}

Promise<> FeedSharkScenario::OnStartGame() {
    return _roundScenario->StartGame();
}

Promise<> FeedSharkScenario::OnRunRound(RoundArgs roundArgs) {
    return _roundScenario->RunRound(std::move(roundArgs));
}

Promise<> FeedSharkScenarioFruits::OnLoad() {
    co_await ChooseCorrectLettersScenario::OnLoad();
    _roundScenario->SetTaskUnits(taskUnits);
}

Promise<> FeedSharkScenarioFruits::OnStartGame() {
    return _roundScenario->StartGame();
}

Promise<> FeedSharkScenarioFruits::OnRunRound(RoundArgs roundArgs) {
    return _roundScenario->RunRound(std::move(roundArgs));
}

} // namespace Ruridid::Minigames::FeedShark
