/*
 * Plays a one-letter game whose content is fetched once and dealt round by round. OnLoad plans the
 * right answers per round and fills two lists of units. OnRunScenario has CreateRound deal from
 * them, awaits the round and then strikes its right answers off, so the lists carry the state
 * between rounds.
 */
#include "minigames/framework/rounds/MinigameChooseCorrectLetterScenario.h"

#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {

namespace {

std::vector<IContentUnit*> First(const std::vector<IContentUnit*>& units, int count) {
    return {units.begin(), units.begin() + std::clamp(count, 0, int(units.size()))};
}

} // namespace

Promise<> MinigameChooseCorrectLetterScenario::OnLoad() {
    _roundCounts = SpreadOverRounds(_correctCount, _roundsCount);
    content = co_await gameContent->DequeueContentAsync(_correctCount, _incorrectCount);
    if (!content.letter || content.correctUnits.empty())
        ThrowNoUnits(args.GetDatabase());
    _correctList = AsUnits(content.correctUnits);
    _incorrectList = AsUnits(content.incorrectUnits);
    taskUnits = AsUnits(content.letter->GetLetterSounds());
}

Promise<> MinigameChooseCorrectLetterScenario::OnRunScenario() {
    co_await OnStartGame();
    eventBus->Send(StartMinigameArgs{args, _roundsCount, _correctCount});
    for (int i = 0; i < _roundsCount; ++i) {
        const RoundAnswers round = CreateRound(_roundCounts[i]);
        eventBus->Send(StartRoundArgs{i, _roundsCount});
        co_await OnRunRound({i, round});
        // Units are matched by pointer, and each is still listed because CreateRound took it from
        // this list without removing it.
        for (const RoundAnswerPtr& answer : round.GetCorrect())
            _correctList.erase(std::ranges::find(_correctList, answer->GetUnit()));
        eventBus->Send(CompleteRoundArgs{i, _roundsCount});
    }
    co_await OnFinishGame();
}

// With 7 answers in total, 2 right ones leave room for 5 wrong; if just 1 right one is left, up to
// 6 wrong ones fill the round.
RoundAnswers MinigameChooseCorrectLetterScenario::CreateRound(int countPerRound) {
    Shuffle(_correctList);
    Shuffle(_incorrectList);
    const std::vector<IContentUnit*> correct = First(_correctList, countPerRound);
    return {correct, First(_incorrectList, TotalCount() - int(correct.size())), taskUnits};
}

} // namespace Ruridid
