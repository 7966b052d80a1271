#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"

#include "core/async/PromiseExtension.h"
#include "engine/input/Raycaster.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid {

void AnswersDragDropRoundScenario::OnCreate() {
    _dragDropController->success += Bind(this, &AnswersDragDropRoundScenario::OnSuccess);
    _dragDropController->mistake += Bind(this, &AnswersDragDropRoundScenario::OnMistake);
}

void AnswersDragDropRoundScenario::SetTaskUnits(std::vector<IContentUnit*> taskUnits) {
    _taskSpeaker->SetContentUnits(std::move(taskUnits));
}

Promise<> AnswersDragDropRoundScenario::StartGame() {
    if (_autoShowTaskSpeaker)
        SetTaskSpeakerVisible(true);
    _taskSpeaker->RunTask();
    return {};
}

void AnswersDragDropRoundScenario::SetTaskSpeakerVisible(bool value) {
    _taskSpeaker->SetVisible(value);
}

Promise<> AnswersDragDropRoundScenario::RunRound(RoundArgs roundArgs) {
    SetTaskUnits(roundArgs.answers.GetTaskUnits());
    if (roundArgs.index > 0 && _sayShortTaskOnRound) {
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
    eventBus->Send(StopHintArgs());
    _raycaster->SetEnabled(false);
    co_await _animator->HideAsync(_dragDropController->IncompleteSlots());
}

void AnswersDragDropRoundScenario::RunHint() {
    if (_hintStopped)
        return;
    if (!_hintTarget)
        throw InvalidOperationError(Describe() + " has no hint target");
    eventBus->Send(RunDragHintArgs{_dragDropController->GetCloseCorrectTransform(*_hintTarget), _hintTarget});
}

void AnswersDragDropRoundScenario::OnSuccess(AnswerDragDropSlot&) {
    _hintStopped = true;
    _mistakesCounter = 0;
    eventBus->Send(SuccessArgs());
    eventBus->Send(StopHintArgs());
}

void AnswersDragDropRoundScenario::OnMistake(AnswerDragDropSlot&) {
    eventBus->Send(MistakeArgs());
    if (_shuffleAnswers && ++_mistakesCounter >= _shuffleMistakesCount) {
        RunPromise(Object(), Bind(this, &AnswersDragDropRoundScenario::ShuffleContentUnitsAsync));
        _mistakesCounter = 0;
    } else if (_shortTaskOnMistakes) {
        _taskSpeaker->RunShortTask();
    }
}

Promise<> AnswersDragDropRoundScenario::ShuffleContentUnitsAsync() {
    eventBus->Send(StopHintArgs());
    _raycaster->SetEnabled(false);
    co_await _animator->HideAsync(_dragDropController->IncompleteSlots());
    _dragDropController->ShuffleIncompleteSlots();
    if (_shortTaskOnMistakes)
        _taskSpeaker->RunShortTask();
    co_await _animator->ShowAsync(_dragDropController->IncompleteSlots());
    _raycaster->SetEnabled(true);
    RunHint();
}

} // namespace Ruridid
