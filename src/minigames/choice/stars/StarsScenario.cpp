/*
 * Runs the stars minigame from its opening cut-scene to its closing one, and shows or withdraws
 * the hint finger. The scenario loads the answers, has the spawner send them out, and completes a
 * round for each CorrectUnitBusEvent it waits for. It reaches the flying stars and the hint
 * controller over the event bus.
 */
#include "minigames/choice/stars/StarsScenario.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "engine/input/Raycaster.h"
#include "minigames/framework/queue/ContentQueueEvents.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/ContentUnitChildViews.h"

namespace Ruridid::Minigames::Stars {

Promise<> CutScenesAnimator::RunStart() {
    return _startAnimator->RunAsync();
}

Promise<> CutScenesAnimator::RunFinish() {
    return _finishAnimator->RunAsync();
}

void CutScenesAnimator::SetContentUnit(IContentUnit* unit) {
    _contentUnitChildViews->SetContentUnit(unit);
}

void StarsHintController::OnCreate() {
    _eventBus->Subscribe(this, &StarsHintController::OnRunHint);
    _eventBus->Subscribe(this, &StarsHintController::OnStopHint);
}

void StarsHintController::OnRunHint(const RunStarsHintArgs& event) {
    if (!_disabled)
        _virtualFinger->RunTouch(event.target, 0);
}

void StarsHintController::OnStopHint(const StopStarsHintArgs& event) {
    // Without this return, a later stop from a star, whose disabled is false, would switch the
    // hints back on.
    if (_disabled)
        return;
    _virtualFinger->Stop();
    _disabled = event.disabled;
}

void StarsScenario::Validate() {
    if (_roundsCount < 1)
        throw ContentError("_roundsCount must be at least 1");
}

Promise<> StarsScenario::OnLoad() {
    co_await MinigameScenario::OnLoad();
    _rounds = co_await _contentQueue->QueryAnswers(args, _roundsCount);
    const std::vector<IContentUnit*>& correct = _rounds.GetCorrectUnits();
    // The hat and the cut-scenes show just the first right unit, or are given null when there is
    // none.
    IContentUnit* shown = correct.empty() ? nullptr : correct.front();
    _hat->SetContentUnit(shown);
    _cutScenes->SetContentUnit(shown);
    _taskSpeaker->SetContentUnits(correct);
    _raycaster->SetEnabled(false);
}

Promise<> StarsScenario::OnRunScenario() {
    co_await _cutScenes->RunStart();
    _starSpawner->RunSpawnCycle(_rounds.GetRounds(), *_hat);
    _raycaster->SetEnabled(true);
    _taskSpeaker->SetVisible(true);
    co_await _taskSpeaker->RunTaskAsync();
    co_await Timeline::Delay(_hintDelay);
    // By default the two delays add up to 0.6 seconds after the spoken task. A star caught before
    // the first wait below completes no round.
    co_await Timeline::Delay(_startDelay);

    eventBus->Send(StartMinigameArgs{args, _roundsCount, _roundsCount});
    for (int round = 0; round < _roundsCount; ++round) {
        eventBus->Send(StartRoundArgs{round, _roundsCount});
        co_await eventBus->WaitEvent<CorrectUnitBusEvent>(Object());
        eventBus->Send(CompleteRoundArgs{round, _roundsCount});
        // No hint appears from the first counted catch on; the repeats in later rounds change
        // nothing.
        eventBus->Send(StopStarsHintArgs{.disabled = true});
    }

    _raycaster->SetEnabled(false);
    _taskSpeaker->SetVisible(false);
    // Comes before the event, so that no star is spawned after the others have been told to
    // vanish.
    _starSpawner->Stop();
    eventBus->Send(CompleteStarsGameBusEvent());
    co_await Timeline::Delay(_finishDelay);
    co_await _cutScenes->RunFinish();
    co_await _taskSpeaker->RunTaskAsync(nullptr, true);
    co_await Timeline::Delay(_completeDelay);
}

} // namespace Ruridid::Minigames::Stars
