/*
 * Runs candle making as two flows side by side: the controller leads one candle through its steps,
 * while the gameplay's rounds wait for its reports. They meet in `candleCreated`, which
 * SetRoundWon turns into the result of the waiting round. A candle takes five rounds: four steps
 * worth nothing and the finish worth one. Steps wait either on the tool panel, which expects one
 * tool id at a time, or on the wax, which counts taps within a window. The gameplay has to
 * subscribe in Initialize before a candle starts, or the reports reach no round.
 */
#include "story/engine/minigames/candle/StoryCandleGame.h"

#include "core/animation/AnimatorExtension.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/text/Text.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::CandleGame {

void StoryCandleGameTool::OnCreate() {
    _clickHandler->clicked += Bind(this, &StoryCandleGameTool::Activate);
    _clickHandler->SetEnabled(false);
}

void StoryCandleGameTool::OnDestroy() {
    if (_clickHandler)
        _clickHandler->clicked -= Bind(this, &StoryCandleGameTool::Activate);
}

void StoryCandleGameTool::SetActive(bool value) {
    _clickHandler->SetEnabled(value);
}

void StoryCandleGameTool::OnRightClick() {
    _rightClickAnimator->Run();
}

void StoryCandleGameTool::OnWrongClick() {
    _wrongClickAnimator->Run();
}

void StoryCandleGameToolPanel::SetActive(bool value) {
    for (const Ref<StoryCandleGameTool>& tool : _tools)
        tool->_clickHandler->SetEnabled(value);
    // Subscribed once, however often the panel is switched on, so that a tap is judged once.
    if (value && !std::exchange(_subscribed, true))
        for (const Ref<StoryCandleGameTool>& tool : _tools)
            tool->clicked += Bind(this, &StoryCandleGameToolPanel::ToolOnClicked);
}

Promise<> StoryCandleGameToolPanel::WaitForToolPicked(std::string id) {
    // One id and one completion source serve the whole panel, so only one step can wait for a tool
    // at a time.
    _expectedToolId = std::move(id);
    co_await _correctToolPicked.emplace().promise;
}

void StoryCandleGameToolPanel::ToolOnClicked(StoryCandleGameTool& tool) {
    _clickSound->Play();
    // Without the check for empty, a tool that has no id would count as right while nothing is
    // expected.
    if (!_expectedToolId.empty() && tool.Id() == _expectedToolId) {
        tool._rightClickAnimator->Run();
        // Cleared before the waiter is completed: the resumed step may ask for the next tool
        // straight away, and clearing afterwards would wipe out that new id.
        _expectedToolId.clear();
        SafeCompleteAndNull(_correctToolPicked);
    } else {
        tool._wrongClickAnimator->Run();
        _wrongToolSound->Play();
    }
}

Promise<> StoryCandleGameToolPanel::Hide() {
    co_await _animator->RunAsync();
}

// Races a time window against the taps until one window holds enough of them. With the defaults of
// 5 taps and 3 seconds, four taps leave the count at 4 when the window ends, so it starts again
// from 0; a fifth tap in time completes `_clickedEnough` and ends the loop.
Promise<> StoryCandleGameWax::WaitForMelt() {
    _melting = true;
    _clickHandler->clicked += Bind(this, &StoryCandleGameWax::OnClicked);
    while (_clickCount != _requiredClicks) {
        // A window that ends short drops its taps; the next one begins at once.
        _clickCount = 0;
        // A fresh source for each window, made before the race because WaitClicks looks at it as
        // soon as it runs.
        _clickedEnough.emplace();
        co_await PromiseAnyWithCancelOthers(
            Object(), {Bind(this, &StoryCandleGameWax::WaitWindow), Bind(this, &StoryCandleGameWax::WaitClicks)});
    }
    _clickHandler->clicked -= Bind(this, &StoryCandleGameWax::OnClicked);
    // The loop tests the count before resetting it, so a leftover 5 would melt the next candle's
    // wax without a single tap.
    _clickCount = 0;
    _melting = false;
}

void StoryCandleGameWax::OnClicked() {
    _sound->Play();
    ++_clickCount;
    _clickAnimator->Run();
    if (_clickCount == _requiredClicks)
        SafeCompleteAndNull(_clickedEnough);
}

Promise<> StoryCandleGameWax::WaitClicks() {
    // An empty source means that the taps are already complete, so there is nothing to wait for.
    if (_clickedEnough)
        co_await _clickedEnough->promise;
}

Promise<> StoryCandleGameWax::WaitWindow() {
    co_await Timeline::Delay(_clickMaxDelay);
}

void StoryCandleGameCandleAnimator::Validate() {
    Animator& animator = GetAnimator();
    animator.RequireParameter(_stateIndexName);
    animator.RequireState(_waxStateName);
}

void StoryCandleGameCandleAnimator::SetLook(int index) {
    GetAnimator().SetInteger(_stateIndexName, index);
}

Promise<> StoryCandleGameCandleAnimator::ShowWax() {
    SetLook(_waxIndex);
    // Unlike the other looks, the wax is waited for, so MeltPhase starts to count taps only once
    // the animator has entered this state.
    co_await WaitStateEnterAsync(GetAnimator(), _waxStateName, 0);
}

Promise<> StoryCandleGameCandle::ShowWax() {
    return _animator->ShowWax();
}

Promise<> StoryCandleGameCandle::WaitForMelt() {
    return _waxStageController->WaitForMelt();
}

void StoryCandleGameCandle::ShowMelt() {
    _animator->ShowMelt();
}

void StoryCandleGameCandle::ShowWick() {
    _animator->ShowWick();
}

void StoryCandleGameCandle::ShowFinish() {
    _animator->ShowFinish();
}

void StoryCandleGameCandle::Hide() {
    _animator->Hide();
}

void StoryCandleGameCounter::ShowCount(int count) {
    _text->SetText(std::to_string(count));
}

void StoryCandleGameController::StartGame() {
    _toolPanel->SetActive(true);
    _candleCount = 0;
    _counter->ShowCount(0);
    _firstTimePlaying = true;
}

Promise<> StoryCandleGameController::CreateCandle() {
    co_await WaxPhase();
    co_await MeltPhase();
    co_await WickPhase();
    co_await ShapePhase();
    _candle->ShowFinish();
    co_await _successEffect->PlayAsync();
    // The round that this ends starts the next candle as a run of the same function, which terminates this one while
    // it is still running here. A running flow goes on to its end, and nothing below waits, so the finished candle is
    // still put away and counted.
    candleCreated(true);
    _candle->Hide();
    ++_candleCount;
    _counter->ShowCount(_candleCount);
    // Only the first candle comes with the wax and wick phrases; StartGame sets the flag again.
    _firstTimePlaying = false;
}

Promise<> StoryCandleGameController::WaxPhase() {
    co_await _toolPanel->WaitForToolPicked(_waxId);
    candleCreated(false);
}

Promise<> StoryCandleGameController::MeltPhase() {
    co_await _candle->ShowWax();
    if (_firstTimePlaying)
        _commentProvider->PlayPhrase(_waxPhrase);
    co_await _candle->WaitForMelt();
    candleCreated(false);
    _correctActionSound->Play();
}

Promise<> StoryCandleGameController::WickPhase() {
    _candle->ShowMelt();
    // The melted look is set before this wait, so the child sees the result of the last step while
    // choosing the next tool.
    co_await _toolPanel->WaitForToolPicked(_wickId);
    if (_firstTimePlaying)
        _commentProvider->PlayPhrase(_wickPhrase);
    candleCreated(false);
    _correctActionSound->Play();
}

Promise<> StoryCandleGameController::ShapePhase() {
    _candle->ShowWick();
    co_await _toolPanel->WaitForToolPicked(_shapeId);
    candleCreated(false);
    _correctActionSound->Play();
}

Promise<> StoryCandleGameController::EndGame() {
    _toolPanel->SetActive(false);
    co_await _toolPanel->Hide();
}

int StoryCandleGameGameplay::Initialize() {
    _controller->candleCreated += Bind(this, &StoryCandleGameGameplay::SetRoundWon);
    return _candlesRequired;
}

Promise<> StoryCandleGameGameplay::StartGame() {
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    // The counter is reset and the tools are switched on before the candle starts, since its first
    // step waits for a tap on a tool.
    _controller->StartGame();
    StartCandle();
}

void StoryCandleGameGameplay::StartCandle() {
    // Not awaited: the candle runs beside the rounds, and each round ends at its next report.
    RunPromise(Object(), Bind(_controller.Get(), &StoryCandleGameController::CreateCandle));
}

Promise<int> StoryCandleGameGameplay::PlayRound() {
    // The promise is held locally because SetRoundWon empties `_roundWon` when it completes it.
    const Promise<bool> won = _roundWon.emplace().promise;
    CommentProvider().RunHint();
    const bool candleMade = co_await won;
    CommentProvider().StopHint();
    if (!candleMade)
        co_return 0;
    // Counts down the candles still to make. With 3 required, StartGame starts the first, the
    // results 2 and 1 start the other two, and 0 starts none.
    if (--_candlesRequired >= 1)
        StartCandle();
    co_return 1;
}

void StoryCandleGameGameplay::SetRoundWon(bool value) {
    SafeCompleteAndNull(_roundWon, value);
}

Promise<> StoryCandleGameGameplay::FinishGame() {
    co_await _controller->EndGame();
    co_await _finishSceneAnimator->RunAsync();
    CommentProvider().StopHint();
}

} // namespace Ruridid::Story::MiniGames::CandleGame
