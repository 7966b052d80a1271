/*
 * Runs each round as a question, an answer and a climb, repeating the question until the answer is
 * right. Ask does one question with its show, speak, wait and hide steps, while OnRunRound turns
 * the result into events and moves. Fixed pauses separate the steps, and none of them waits for an
 * animation to report its end.
 */
#include "minigames/choice/mountaineering/MountaineeringScenario.h"

#include "core/async/Timeline.h"
#include "engine/base/Errors.h"
#include "minigames/choice/mountaineering/GameStateController.h"
#include "minigames/choice/mountaineering/MountaineeringInstructorController.h"
#include "minigames/choice/mountaineering/MountaineeringTaskController.h"

namespace Ruridid::Minigames::Mountaineering {

namespace {

constexpr float kBeat = 0.5f, kClimb = 2;

} // namespace

IContentChooseCorrect& MountaineeringScenario::GetContent() {
    IContentChooseCorrect& content = MinigameChooseCorrectScenario::GetContent();
    content.SetUnitLengthLimit(_unitLengthLimit);
    return content;
}

Promise<> MountaineeringScenario::OnStartGame() {
    _instructor->SetContentMode(args.GetContentMode());
    co_return;
}

Promise<> MountaineeringScenario::OnRunRound(ChooseCorrectRoundArgs roundArgs) {
    // The first question has mistake false; after a wrong answer it is true, which makes Ask
    // choose the short phrase.
    for (bool mistake = false; !co_await Ask(roundArgs, mistake); mistake = true) {
        eventBus->Send(MistakeArgs());
        _stateController->MoveBot();
        co_await Timeline::Delay(kClimb);
    }
    eventBus->Send(SuccessArgs());
    // With 5 rounds, index 4 is the last: 4 + 1 == 5.
    if (roundArgs.index + 1 == int(rounds.size()))
        _stateController->MoveFinish();
    else
        _stateController->MoveTop();
    co_await Timeline::Delay(kClimb);
}

Promise<bool> MountaineeringScenario::Ask(ChooseCorrectRoundArgs roundArgs, bool mistake) {
    _taskController->SetRound(roundArgs.round);
    _taskController->SetVisible(true);
    co_await Timeline::Delay(kBeat);
    _instructor->SetVisible(true);
    co_await Timeline::Delay(kBeat);

    // This has to follow SetVisible(true), which empties the bubble, and precede the calls below,
    // since Talk does nothing without a unit.
    _instructor->SetTask(At(roundArgs.round.correctUnits, 0, "the round's right answers"));
    if (mistake)
        _instructor->PlayShotTask();
    else if (roundArgs.index == 0)
        _instructor->PlayFirstTask();
    else
        _instructor->Talk();
    co_await Timeline::Delay(kBeat);

    eventBus->Send(RunTouchHintArgs(*_taskController->CorrectTarget(), 0));
    const bool chooseResult = co_await _taskController->WaitChoose();
    // The choice can come while the task is still being spoken.
    _instructor->Hush();
    eventBus->Send(StopHintArgs());
    co_await Timeline::Delay(kBeat);

    _taskController->SetVisible(false);
    _instructor->SetVisible(false);
    co_await Timeline::Delay(kBeat);
    co_return chooseResult;
}

Promise<> MountaineeringScenario::OnFinishGame() {
    co_await Timeline::Delay(_outroTimer);
}

} // namespace Ruridid::Minigames::Mountaineering
