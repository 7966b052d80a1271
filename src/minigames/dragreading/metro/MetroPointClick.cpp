/*
 * Runs the tapping part of a round, from dealing answers to clearing the map. The controller keeps
 * the full pool of stations, the stations still in the round and those holding right answers; a
 * right tap completes the promise that the scenario waits on, and a wrong one raises Mistake. The
 * scenario counts mistakes and, when there are enough, hides the stations, deals the answers again
 * and shows them, while the same wait stays pending. Taps are opened and closed through the
 * raycaster around these steps.
 */
#include "minigames/dragreading/metro/MetroPointClick.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "engine/base/Log.h"
#include "engine/input/Raycaster.h"
#include "minigames/dragreading/metro/MetroTrain.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::Metro {

void MetroPointClickController::OnCreate() {
    for (MetroMapStation* station : Object().FindAllInChildren<MetroMapStation>()) {
        _answers.emplace_back(station);
        station->Clicked += Bind(this, &MetroPointClickController::OnAnswerClicked);
    }
}

void MetroPointClickController::OnDestroy() {
    for (const auto& station : _answers)
        if (station)
            station->Clicked -= Bind(this, &MetroPointClickController::OnAnswerClicked);
}

void MetroPointClickController::SetupAnswers(const RoundAnswers& answers) {
    if (_answers.size() < answers.GetAll().size()) {
        Log::Error("not enough click handlers");
        return;
    }
    // Shuffling the pool is what makes the places random, as the answers are then dealt in order:
    // with 4 wrong and 1 right, the right one lands on index 4 of the shuffled list.
    Shuffle(_answers);
    size_t next = 0;
    for (const RoundAnswerPtr& answer : answers.GetIncorrect())
        _answers[next++]->SetAnswer(answer);
    _correctAnswers.clear();
    for (const RoundAnswerPtr& answer : answers.GetCorrect()) {
        _answers[next]->SetAnswer(answer);
        _correctAnswers.push_back(_answers[next++]);
    }
    // A copy, so that a right tap can remove its station from the round while the pool stays whole
    // for the next deal.
    _allAnswers = _answers;
}

// Each call starts a new wait. The source is empty before it and again after a right tap, which is
// how OnAnswerClicked tells an early tap.
Promise<Ref<MetroMapStation>> MetroPointClickController::WaitComplete() {
    return _correctClicked.emplace().promise;
}

void MetroPointClickController::ShuffleViews() {
    std::vector<RoundAnswerPtr> answers;
    for (const auto& station : _allAnswers)
        answers.push_back(station->Answer());
    Shuffle(answers);
    for (size_t i = 0; i < _allAnswers.size(); ++i)
        _allAnswers[i]->SetAnswer(answers[i]);
    // The answers moved while the stations stayed, so the right ones now sit on other stations and
    // must be looked up again.
    _correctAnswers.clear();
    for (const auto& station : _allAnswers)
        if (station->Answer() && station->Answer()->IsCorrect())
            _correctAnswers.push_back(station);
}

void MetroPointClickController::OnAnswerClicked(MetroMapStation& answer) {
    const Ref<MetroMapStation> station(&answer);
    if (std::ranges::find(_correctAnswers, station) != _correctAnswers.end()) {
        // Before the train has brought the sentence there is nothing to answer; the station stays in the round.
        if (!_correctClicked)
            return;
        // Both removals come before the completion, which may resume the round: its HideAsync must
        // not shrink the station that flew to the train. Of 5 stations, 4 are left to hide.
        std::erase(_correctAnswers, station);
        std::erase(_allAnswers, station);
        SafeCompleteAndNull(_correctClicked, station);
        return;
    }
    Mistake(answer);
    answer.RunWrongAnswer();
}

void MetroPointClickRoundScenario::OnCreate() {
    _pointClickController->Mistake += Bind(this, &MetroPointClickRoundScenario::PointClickControllerOnMistake);
}

Promise<> MetroPointClickRoundScenario::StartGame() {
    AutoShowTaskSpeaker();
    _taskSpeaker->RunTask();
    return {};
}

Promise<> MetroPointClickRoundScenario::RunRound(RoundArgs roundArgs) {
    _roundNum = roundArgs.index;
    if (_roundNum >= 1 && _sayShortTaskOnRound) {
        AutoShowTaskSpeaker();
        _taskSpeaker->RunShortTask();
    }
    // Taps open before the train arrives. An early right tap is ignored, but a wrong one already
    // counts as a mistake.
    _raycaster->SetEnabled(true);
    _pointClickController->SetupAnswers(roundArgs.answers);
    // Points at the controller's own list, so the hide at the end of the round sees it without the
    // tapped station.
    const Stations* stations = &_pointClickController->AllAnswers();
    co_await _answersAnimator->ShowAsync(stations);
    co_await _sceneAnimator->RunStartRound(At(roundArgs.answers.GetCorrect(), 0, "the round's answers")->GetUnit());
    _answersAnimator->RunPulse(stations);
    RunHint();

    const Ref<MetroMapStation> station = co_await _pointClickController->WaitComplete();
    StopHint();
    _answersAnimator->StopPulse();
    _mistakesCounter = 0;
    eventBus->Send(SuccessArgs());
    _raycaster->SetEnabled(false);
    // A re-deal that is still showing the stations must not open the taps again.
    CancelPromise(Object(), Bind(this, &MetroPointClickRoundScenario::ShuffleContentUnitsAsync));

    co_await _sceneAnimator->RunCorrectAnswerAnimation(station);
    co_await _answersAnimator->HideAsync(stations);
    co_await _sceneAnimator->RunEndRound();
}

void MetroPointClickRoundScenario::OnFinish() {
    _taskSpeaker->SetVisible(false);
}

void MetroPointClickRoundScenario::AutoShowTaskSpeaker() {
    if (_autoShowTaskSpeaker)
        _taskSpeaker->SetVisible(true);
}

void MetroPointClickRoundScenario::PointClickControllerOnMistake(MetroMapStation&) {
    eventBus->Send(MistakeArgs());
    ShuffleContentUnitsCheck();
}

void MetroPointClickRoundScenario::ShuffleContentUnitsCheck() {
    // The counter moves only while shuffling is on. With the default of 3, the first two mistakes
    // go to the short task and the third deals again, then counting restarts from 0.
    if (_shuffleAnswers && ++_mistakesCounter >= _shuffleMistakesCount) {
        RunPromise(Object(), Bind(this, &MetroPointClickRoundScenario::ShuffleContentUnitsAsync));
        _mistakesCounter = 0;
        return;
    }
    RunShortTaskForMistake();
}

void MetroPointClickRoundScenario::RunShortTaskForMistake() {
    if (_shortTaskOnMistakes)
        _taskSpeaker->RunShortTask();
}

Promise<> MetroPointClickRoundScenario::ShuffleContentUnitsAsync() {
    // The hint is stopped here and started again at the end because the right answer may have
    // moved to another station.
    StopHint();
    _raycaster->SetEnabled(false);
    co_await _answersAnimator->HideAsync(&_pointClickController->AllAnswers());
    // Done while the stations are hidden, so the pictures are not seen changing places.
    _pointClickController->ShuffleViews();
    RunShortTaskForMistake();
    co_await Timeline::Delay(_shuffleDelay);
    co_await _answersAnimator->ShowAsync(&_pointClickController->AllAnswers());
    _raycaster->SetEnabled(true);
    RunHint();
}

void MetroPointClickRoundScenario::RunHint() {
    // Rounds count from 0, so the hint belongs to the first round, including after a new deal in
    // it.
    if (_roundNum >= 1)
        return;
    const auto& correct = _pointClickController->CorrectAnswers();
    if (correct.empty())
        throw InvalidOperationError("Cant find correct answer");
    eventBus->Send(Archaeologist::RunTapHintArgs(correct.front()->Object(), 0));
}

void MetroPointClickRoundScenario::StopHint() {
    eventBus->Send(Archaeologist::StopTapHintArgs());
}

} // namespace Ruridid::Minigames::Metro
