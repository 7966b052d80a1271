/*
 * Leads a round from the spoken task to the cleared board. StartGame gives the full task once, and
 * each RunRound then fills the board, brings in the slots, offers the hint, waits for the right
 * answers and clears the rest. The raycaster is on before the slots arrive, so drops can land
 * before the hint is offered or completion is awaited, and both steps allow for that.
 */
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"

#include "core/async/PromiseExtension.h"
#include "engine/input/Raycaster.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid {

void AnswersDragDropRoundScenario::OnCreate() {
    ShufflingRoundScenario::OnCreate();
    _dragDropController->success += Bind(this, &AnswersDragDropRoundScenario::OnSuccess);
}

void AnswersDragDropRoundScenario::SetTaskUnits(std::vector<IContentUnit*> taskUnits) {
    _taskSpeaker->SetContentUnits(std::move(taskUnits));
}

Promise<> AnswersDragDropRoundScenario::StartGame() {
    if (_autoShowTaskSpeaker)
        SetTaskSpeakerVisible(true);
    if (_taskSpeaker->IsRunning())
        RunPromise(Object(), Bind(this, &AnswersDragDropRoundScenario::RunTaskAfterSpeaker));
    else
        _taskSpeaker->RunTask();
    return {};
}

Promise<> AnswersDragDropRoundScenario::RunTaskAfterSpeaker() {
    co_await _taskSpeaker->WaitUntilSilent();
    _taskSpeaker->RunTask();
}

void AnswersDragDropRoundScenario::SetTaskSpeakerVisible(bool value) {
    _taskSpeaker->SetVisible(value);
}

Promise<> AnswersDragDropRoundScenario::RunRound(RoundArgs roundArgs) {
    SetTaskUnits(roundArgs.answers.GetTaskUnits());
    // Round 0 skips the short task, since StartGame gives the full one.
    if (roundArgs.index > 0 && _sayShortTaskOnRound) {
        // A quick child ends a round while its task still names the units, and the next task would cut them off: it
        // waits for them, and so do the answers.
        co_await _taskSpeaker->WaitUntilSilent();
        if (_autoShowTaskSpeaker)
            SetTaskSpeakerVisible(true);
        _taskSpeaker->RunShortTask();
    }

    _raycaster->SetEnabled(true);
    _dragDropController->SetupAnswers(roundArgs.answers.GetAllShuffle());
    _dragDropController->SetDragDropEnabled(true);
    co_await _animator->ShowAsync(_dragDropController->IncompleteSlots());
    RunHint();

    co_await _dragDropController->WaitComplete();
    StopHint();
    // Switched off before the awaited hiding, so input through the raycaster stays shut until the
    // next round has its answers.
    _raycaster->SetEnabled(false);
    // Only wrong answers are left in play here, as accepted slots were hidden at their drop.
    co_await _animator->HideAsync(_dragDropController->IncompleteSlots());
}

void AnswersDragDropRoundScenario::RunHint() {
    // A right item dropped while the slots were still arriving has already been noted, and a hint
    // would come too late.
    if (IsRightAnswerDone())
        return;
    if (!_hintTarget)
        throw InvalidOperationError(Describe() + " has no hint target");
    eventBus->Send(RunDragHintArgs{_dragDropController->GetCloseCorrectTransform(*_hintTarget), _hintTarget});
}

void AnswersDragDropRoundScenario::OnSuccess(AnswerDragDropSlot&) {
    NoteRightAnswer();
    eventBus->Send(SuccessArgs());
    StopHint();
}

} // namespace Ruridid
