/*
 * Runs two catching games and a hint for the catcher, all talking over an event bus. Both
 * scenarios load their answers with the raycaster off, switch it on when play is near, count
 * rounds and finish with a closing animation. The first lets a spawner stream units by itself and
 * waits for catch events, while the second asks its controller for one unit at a time.
 */
#include "minigames/framework/queue/ContentQueueScenario.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/input/Raycaster.h"
#include "kit/splines/TovuSpline.h"
#include "minigames/framework/falling/FallingUnitsController.h"
#include "minigames/framework/falling/UnitsCatcherView.h"
#include "minigames/framework/queue/ContentQueueUnitSpawner.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/ContentUnitViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void ContentQueueScenario::OnCreate() {
    eventBus->Subscribe(this, &ContentQueueScenario::OnUnitWillFall);
    eventBus->Subscribe<CatcherInputBusEvent>(Bind(this, &ContentQueueScenario::OnCatcherInput));
}

void ContentQueueScenario::OnUnitWillFall(const UnitWillFallBusEvent& event) {
    // A unit's voice is skipped while the task is being spoken, so the two do not overlap.
    if (event.unit && !_taskSpeaker->IsRunning())
        _tovuAudio->PlayVoice(event.unit->GetAudioClip());
}

void ContentQueueScenario::OnCatcherInput() {
    eventBus->Send(StopHintArgs());
    // Remembered because OnRunScenario checks it before sending the hint: input that came earlier
    // keeps the hint from starting.
    _inputUsed = true;
}

Promise<> ContentQueueScenario::OnLoad() {
    co_await MinigameScenario::OnLoad();
    const ContentAnswersRounds content = co_await _contentQueue->QueryAnswers(args, _roundsCount);
    _correctAnswers = content.GetCorrectUnits();
    _taskSpeaker->SetContentUnits(_correctAnswers);
    _textView->SetContentUnits(_correctAnswers);
    _answers = content.GetRounds();
    _raycaster->SetEnabled(false);
}

Promise<> ContentQueueScenario::OnRunScenario() {
    // Spawning starts before the task is spoken, so units gather at their points meanwhile. They
    // are not set off until RunCycle.
    _unitSpawner->RunSpawnCycle(_answers);
    _taskSpeaker->SetVisible(true);
    co_await _taskSpeaker->RunTaskAsync();
    co_await Timeline::Delay(_hintDelay);
    _raycaster->SetEnabled(true);
    if (!_inputUsed)
        eventBus->Send(RunDragPathHintArgs{_hintPath});
    co_await Timeline::Delay(_startDelay);

    eventBus->Send(StartMinigameArgs{args, _roundsCount, _roundsCount});
    _unitSpawner->RunCycle();
    for (int round = 0; round < _roundsCount; ++round) {
        eventBus->Send(StartRoundArgs{round, _roundsCount});
        // One event ends one round, so with 10 rounds the tenth CorrectUnitBusEvent leaves the
        // loop.
        co_await eventBus->WaitEvent<CorrectUnitBusEvent>(Object());
        eventBus->Send(CompleteRoundArgs{round, _roundsCount});
    }

    _taskSpeaker->SetVisible(false);
    // Ends spawning and setting off before the closing animation, which would otherwise play among
    // new units.
    _unitSpawner->Stop();
    co_await _finish->Play(_correctAnswers);
}

Promise<> ContentQueueScenarioNew::OnLoad() {
    co_await MinigameScenario::OnLoad();
    const ContentAnswersRounds content = co_await _contentQueue->QueryAnswers(args, _roundsCount);
    _controller->Init(content.GetRounds());
    _raycaster->SetEnabled(false);
}

Promise<> ContentQueueScenarioNew::OnRunScenario() {
    _taskSpeaker->SetVisible(true);
    _raycaster->SetEnabled(true);
    eventBus->Send(StartMinigameArgs{args, _roundsCount, _roundsCount});
    // The first round waits for both the spoken task and StartGame, whichever takes longer.
    co_await PromiseAll(Object(), {Bind(this, [this] { return _taskSpeaker->RunTaskAsync(); }),
                                   Bind(this, [this] { return _controller->StartGame(); })});

    for (int round = 0; round < _roundsCount;) {
        eventBus->Send(StartRoundArgs{round, _roundsCount});
        // The number advances only on success. A miss in round 3 sends StartRoundArgs with 3
        // again, and the postfix increment lets CompleteRoundArgs carry 3 before the loop goes on
        // to 4.
        if (co_await _controller->RunUnit())
            eventBus->Send(CompleteRoundArgs{round++, _roundsCount});
    }

    _taskSpeaker->SetVisible(false);
    eventBus->Send(FallingUnitGameFinishedBusEvent());
    co_await _finish->Play();
}

void CatcherHintHandler::OnCreate() {
    _eventBus->Subscribe<StartMinigameArgs>(Bind(this, [this] { _eventBus->Send(RunDragPathHintArgs{_hintPath}); }));
    _eventBus->Subscribe<CatcherInputBusEvent>(Bind(this, [this] { _eventBus->Send(StopHintArgs()); }));
}

} // namespace Ruridid
