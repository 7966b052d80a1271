/*
 * Loads the words for a run, then plays them in order through ReorderLettersScenario. Loading has
 * to finish first, because the game loop walks the stored words.
 */
#include "minigames/choice/robotcharges/RobotChargesScenario.h"

#include "minigames/choice/robotcharges/ReorderLettersScenario.h"

namespace Ruridid::Minigames::RobotCharges {

Promise<> RobotChargesScenario::OnLoad() {
    co_await MinigameContentScenario::OnLoad();
    const auto filters = std::make_shared<FilterGroup<Word>>();
    filters->Add(std::make_shared<LengthLimitFilter<Word>>(_lengthLimit));
    filters->Add(std::make_shared<LetterRepetitionFilter>());

    ContentList<Word>& list = gameContent->GetContentList<Word>();
    // The filters must be on the list before the query below, which draws the words through it.
    list.filter = filters;
    _words = co_await list.GetFullContentAsync(_roundsCount);
    _reorderLettersScenario->OnLoad(int(_words.size()));
}

Promise<> RobotChargesScenario::OnRunScenario() {
    eventBus->Send(StartMinigameArgs{args, _roundsCount, _roundsCount});
    co_await _reorderLettersScenario->StartGame();
    for (int i = 0; i < int(_words.size()); ++i) {
        co_await _reorderLettersScenario->RunRound(_words[i], i, _roundsCount);
        co_await _reorderLettersScenario->CompleteRound(i, _roundsCount);
        // Sent after CompleteRound has finished, so the score comes once the celebration is over.
        eventBus->Send(SuccessArgs{.allowGratters = false, .allowScore = true});
    }
    co_await _reorderLettersScenario->CompleteGame();
}

} // namespace Ruridid::Minigames::RobotCharges
