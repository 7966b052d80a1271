/*
 * Answers each mistake the board reports with an event, then with either the short task or a
 * shuffle. The derived class supplies the board, the animator and the hint, and calls
 * NoteRightAnswer to reset the count.
 */
#include "minigames/framework/answers/ShufflingRoundScenario.h"

#include "core/async/PromiseExtension.h"
#include "engine/input/Raycaster.h"
#include "minigames/framework/answers/AnswersAnimator.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid {

void ShufflingRoundScenario::OnCreate() {
    GetBoard().mistake += Bind(this, &ShufflingRoundScenario::OnMistake);
}

void ShufflingRoundScenario::NoteRightAnswer() {
    _rightAnswerDone = true;
    _mistakesCounter = 0;
}

void ShufflingRoundScenario::StopHint() {
    eventBus->Send(StopHintArgs());
}

void ShufflingRoundScenario::OnMistake() {
    eventBus->Send(MistakeArgs());
    ShuffleContentUnitsCheck();
}

void ShufflingRoundScenario::ShuffleContentUnitsCheck() {
    // With a limit of 3, mistakes one and two only play the short task and the third shuffles.
    // When shuffling is off, the count does not move.
    if (!_shuffleAnswers || ++_mistakesCounter < _shuffleMistakesCount)
        return RunShortTaskForMistake();
    RunPromise(Object(), Bind(this, &ShufflingRoundScenario::ShuffleContentUnitsAsync));
    _mistakesCounter = 0;
}

Promise<> ShufflingRoundScenario::ShuffleContentUnitsAsync() {
    StopHint();
    // Input stays off until the answers are back, so none can be picked up while it is hidden or
    // changing slots.
    _raycaster->SetEnabled(false);
    co_await GetAnimator().HideAsync(GetBoard().IncompleteSlots());
    GetBoard().ShuffleIncompleteSlots();
    RunShortTaskForMistake();
    co_await GetAnimator().ShowAsync(GetBoard().IncompleteSlots());
    _raycaster->SetEnabled(true);
    if (!_rightAnswerDone)
        RunHint();
}

void ShufflingRoundScenario::RunShortTaskForMistake() {
    if (_shortTaskOnMistakes)
        _taskSpeaker->RunShortTask();
}

} // namespace Ruridid
