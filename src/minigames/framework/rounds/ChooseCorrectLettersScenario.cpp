/*
 * Plays prepared rounds one after another. OnLoad awaits them all, so OnRunScenario can total the
 * questions before it announces the game; then each round sends its start event, awaits OnRunRound
 * and sends its completion.
 */
#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"

#include "engine/base/Errors.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {

Promise<> ChooseCorrectLettersScenario::OnLoad() {
    _rounds = co_await _content->GetRoundsAsync(args);
    taskUnits = At(_rounds, 0, "the game's rounds").GetTaskUnits();
}

Promise<> ChooseCorrectLettersScenario::OnRunScenario() {
    co_await OnStartGame();
    const int roundsCount = int(_rounds.size());
    int questionsCount = 0;
    for (const RoundAnswers& round : _rounds)
        questionsCount += int(round.GetCorrect().size());
    eventBus->Send(StartMinigameArgs{args, roundsCount, questionsCount});
    for (int i = 0; i < roundsCount; ++i) {
        eventBus->Send(StartRoundArgs{i, roundsCount});
        // Set ahead of OnRunRound, so that a subclass finds the current round's units there.
        taskUnits = _rounds[i].GetTaskUnits();
        co_await OnRunRound({i, _rounds[i]});
        eventBus->Send(CompleteRoundArgs{i, roundsCount});
    }
    co_await OnFinishGame();
}

} // namespace Ruridid
