/*
 * Builds the rounds of the nuts game and runs them. The content turns one row of letters into the
 * answers of each round; the scenario then puts the round's letter on the sign and hands play to
 * the drag-and-drop scenario, which it starts and stops with the game.
 */
#include "minigames/choice/nuts/NutsScenario.h"

#include "core/util/Collections.h"
#include "engine/base/Errors.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/queue/ContentQueues.h"
#include "minigames/framework/units/ContentUnitChildViews.h"

namespace Ruridid::Minigames::Nuts {

Promise<std::vector<RoundAnswers>> NutsAnswersContent::GetRoundsAsync(RunMinigameArgs args) {
    const IChooseCorrectRound row = co_await _rowQuery->RunQuery(args);
    if (row.correctUnits.empty())
        throw ContentError(Format("The database '{0}' gives no letter to ask", args.GetDatabase()));
    const std::vector<int> counts = SpreadOverRounds(_correctCount, _roundsCount);
    args.GetContentIndex().MoveIndex(counts.front());

    std::vector<RoundAnswers> rounds;
    for (const int count : counts) {
        // One letter fills all the right nuts of a round, and rounds take the letters in turn: two
        // letters over three rounds give first, second, first. With a count of 2 and a total of 5,
        // three wrong letters are asked for.
        const std::vector<IContentUnit*> correct(count, row.correctUnits[rounds.size() % row.correctUnits.size()]);
        rounds.emplace_back(correct, GetRandomRange(row.incorrectUnits, _totalCount - count), correct);
    }
    co_return rounds;
}

std::vector<IContentUnit*> NutsAnswersContent::GetRandomRange(const std::vector<IContentUnit*>& values, int count) {
    std::vector<IContentUnit*> result, unused;
    while (int(result.size()) < count && !values.empty()) {
        // The pool is refilled only when used up: five picks from three values give all three,
        // then two from a new copy. No values give an empty result.
        if (unused.empty())
            unused = values;
        result.push_back(RemoveRandom(unused));
    }
    return result;
}

Promise<> NutsScenario::OnLoad() {
    co_await ChooseCorrectLettersScenario::OnLoad();
    ShowTask(taskUnits);
}

Promise<> NutsScenario::OnStartGame() {
    return _roundScenario->StartGame();
}

Promise<> NutsScenario::OnRunRound(RoundArgs roundArgs) {
    ShowTask(roundArgs.answers.GetTaskUnits());
    co_await _roundScenario->RunRound(roundArgs);
}

Promise<> NutsScenario::OnFinishGame() {
    _roundScenario->StopGame();
    co_return;
}

void NutsScenario::ShowTask(const std::vector<IContentUnit*>& units) {
    _taskViews->SetContentUnit(units.empty() ? nullptr : units.front());
}

} // namespace Ruridid::Minigames::Nuts
