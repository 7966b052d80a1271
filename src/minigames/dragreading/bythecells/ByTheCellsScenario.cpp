/*
 * Runs one game on a board of cells. Loading makes a random board, fetches a letter with its
 * words, deals them to the board and gives the letter's sounds to both task speakers. The run
 * reveals the board in stages, then plays one hero step per round and ends by moving the hero onto
 * the goal.
 */
#include "minigames/dragreading/bythecells/ByTheCellsScenario.h"

#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "minigames/dragreading/bythecells/Board.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::ByTheCells {

Promise<> ByTheCellsScenario::OnLoad() {
    const FactoryConfig config = _factoriesConfigurator->CreateConfig();
    _boardView = co_await _templatesFactory->Instantiate(config.templatePrefab(), VoidType{});
    _playerCell = _boardView->heroCell();
    const ChooseCorrectLetterContent content = co_await gameContent->DequeueContentAsync(_roundCount, _incorrectCount);
    // Must come before the letter is used below, as it may be null.
    if (!content.letter || content.correctUnits.empty())
        ThrowNoUnits(args.GetDatabase());
    _taskUnits = AsUnits(content.letter->GetLetterSounds());
    _boardView->Initialize(content.letter->GetValue(), content.correctUnits, content.incorrectUnits);
    _taskSpeaker->SetContentUnits(_taskUnits);
    _playerCell->ShortTaskSpeaker().SetContentUnits(_taskUnits);
}

Promise<> ByTheCellsScenario::OnRunScenario() {
    eventBus->Send(StartMinigameArgs{args, _roundCount, _roundCount});
    _taskSpeaker->SetVisible(true);
    _taskSpeaker->RunTask();
    for (const Ref<Cell>& cell : _boardView->Cells())
        cell->SetVisible(true);
    _playerCell->SetVisible(true);
    // With the default waits, the first round starts 3.5 seconds after the cells appear: three
    // long waits of 1 and a short one of 0.5.
    co_await Timeline::Delay(bigWait);
    _boardView->targetCell().SetSpriteVisible(true);
    co_await Timeline::Delay(bigWait);
    _playerCell->SetSpriteVisible(true);
    co_await Timeline::Delay(bigWait);
    for (const Ref<Cell>& cell : _boardView->correctCells())
        cell->SetSpriteVisible(true);
    for (const Ref<Cell>& cell : _boardView->wrongSells())
        cell->SetSpriteVisible(true);
    _appearanceSound->RunTask();
    co_await Timeline::Delay(smallWait);
    // q sets how many steps are played, while _roundCount is only reported in the events.
    for (int i = 0; i < q; ++i) {
        eventBus->Send(StartRoundArgs{i, _roundCount});
        RunHint();
        // Returns after the right drop, so mistakes never advance the round. By then NextCell has
        // moved on, and the next RunHint points at the following cell.
        co_await _playerCell->AddCheckRecievers();
        co_await _playerCell->ClearCheckRecievers();
        StopHint();
        eventBus->Send(CompleteRoundArgs{i, _roundCount});
    }
    co_await _playerCell->Finish(_boardView->targetCell().Object());
    co_await Timeline::Delay(smallWait);
}

void ByTheCellsScenario::RunHint() {
    if (Cell* next = _playerCell->NextCell())
        eventBus->Send(RunDragHintArgs{_playerCell->Object(), next->Object()});
}

void ByTheCellsScenario::StopHint() {
    eventBus->Send(StopHintArgs{});
}

} // namespace Ruridid::Minigames::ByTheCells
