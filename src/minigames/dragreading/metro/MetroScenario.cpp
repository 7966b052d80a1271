/*
 * Passes the metro game's start, rounds and finish to the round scenario, with the base class
 * starting first and finishing last. Loading also checks every round against the map's station
 * count.
 */
#include "minigames/dragreading/metro/MetroScenario.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "minigames/dragreading/metro/MetroPointClick.h"

namespace Ruridid::Minigames::Metro {

Promise<> MetroScenario::OnLoad() {
    co_await ChooseCorrectLettersScenario::OnLoad();
    // An equal count passes: with 5 stations, a round of 5 answers loads and one of 6 throws.
    for (const RoundAnswers& round : GetRounds())
        if (int(round.GetAll().size()) > _pointClickController->StationCount())
            throw ContentError(Format("a round has {0} answers, and the map {1} stations", round.GetAll().size(),
                                      _pointClickController->StationCount()));
}

Promise<> MetroScenario::OnStartGame() {
    co_await ChooseCorrectLettersScenario::OnStartGame();
    // Called once at the start of the game, not again in OnRunRound.
    _mapController->LoadRandom();
    co_await _roundScenario->StartGame();
}

Promise<> MetroScenario::OnRunRound(RoundArgs roundArgs) {
    co_await _roundScenario->RunRound(std::move(roundArgs));
}

Promise<> MetroScenario::OnFinishGame() {
    _roundScenario->OnFinish();
    co_await ChooseCorrectLettersScenario::OnFinishGame();
}

} // namespace Ruridid::Minigames::Metro
