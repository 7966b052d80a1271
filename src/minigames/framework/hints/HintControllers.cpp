/*
 * Decides from the round and the player's progress whether a hint request on the minigame bus
 * reaches the virtual finger. The base class keeps the round index, game id and force flag up to
 * date from the game's events, and the derived controllers ask it before they show anything. Each
 * derived OnCreate calls the base one, without which the round would stay at 0 and no game id
 * would be set.
 */
#include "minigames/framework/hints/HintControllers.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/user/ProgressRecords.h"
#include "data/user/UserProgress.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "shell/RunArgs.h"

namespace Ruridid {

namespace {

// Completion counts 0 to 3 still count as learning; from 4 on a hint has to be forced.
constexpr int kLearningRuns = 4;

} // namespace

void MinigameHintController::OnCreate() {
    // A game may ask for a hint before it announces its start.
    _eventBus->Subscribe<InitMinigameArgs>(
        Bind(this, [this](const InitMinigameArgs& event) { Reset(event.runMinigameArgs); }));
    // The start resets the state again, so rounds counted since the announcement are dropped.
    _eventBus->Subscribe<StartMinigameArgs>(
        Bind(this, [this](const StartMinigameArgs& event) { Reset(event.runMinigameArgs); }));
    _eventBus->Subscribe<CompleteRoundArgs>(Bind(this, [this] { ++_roundIndex; }));
}

void MinigameHintController::Reset(const RunMinigameArgs& args) {
    _roundIndex = 0;
    _gameId = args.GetGameId();
    _forceShowHint = args.ForceHint();
}

// Forcing replaces only the completion count; from the second round on the answer is false either
// way.
bool MinigameHintController::IsLearning() const {
    return _roundIndex == 0 && (_forceShowHint || CompleteCount() < kLearningRuns);
}

// Unlike IsLearning, this ignores the force flag, so a forced run of a game completed before does
// not qualify.
bool MinigameHintController::IsFirstTime() const {
    return _roundIndex == 0 && CompleteCount() == 0;
}

int MinigameHintController::CompleteCount() const {
    const GameProgress* game = _userProgress->GetUserData().FindGame(_gameId);
    // A game without a progress record counts as never completed.
    return game ? game->GetCompleteCount().GetValue() : 0;
}

void TouchHintController::OnCreate() {
    MinigameHintController::OnCreate();
    _eventBus->Subscribe<RunTouchHintArgs>(Bind(this, &TouchHintController::OnRunTouchHint));
    _eventBus->Subscribe<StopHintArgs>(Bind(this, &TouchHintController::OnStopHint));
}

void TouchHintController::OnRunTouchHint(const RunTouchHintArgs& event) {
    // A repeated request passes while the first hint is still visible, because _shown is set only
    // when it stops.
    if (!IsLearning() || (_shown && _showOnce))
        return;
    _virtualFinger->RunTouch(event.target, event.rotation);
    _isVisible = true;
}

void TouchHintController::OnStopHint() {
    // A stop with no hint on show must not use up the single showing, so only a visible one is
    // marked as shown.
    if (std::exchange(_isVisible, false))
        _shown = true;
    _virtualFinger->Stop();
}

void DragHintsController::OnCreate() {
    MinigameHintController::OnCreate();
    _eventBus->Subscribe<RunDragHintArgs>(Bind(this, &DragHintsController::OnRunDragHint));
    _eventBus->Subscribe<RunDragPathHintArgs>(Bind(this, &DragHintsController::OnRunDragPathHint));
    _eventBus->Subscribe<StopHintArgs>(Bind(this, [this] { _virtualFinger->Stop(); }));
}

void DragHintsController::OnRunDragHint(const RunDragHintArgs& event) {
    if (IsLearning())
        _virtualFinger->RunDrag(event.start, event.finish);
}

void DragHintsController::OnRunDragPathHint(const RunDragPathHintArgs& event) {
    // Stricter than for straight drags: after two completed runs a straight drag is still shown in
    // the first round, but a path is not.
    if (IsFirstTime())
        _virtualFinger->RunPath(*event.spline);
}

void MinigameChooseCorrectHintsController::OnCreate() {
    MinigameHintController::OnCreate();
    _eventBus->Subscribe<RunTouchHintArgs>(Bind(this, &MinigameChooseCorrectHintsController::OnRunTouchHint));
    _eventBus->Subscribe<StopHintArgs>(Bind(this, &MinigameChooseCorrectHintsController::OnStopHint));
}

void MinigameChooseCorrectHintsController::OnRunTouchHint(const RunTouchHintArgs& event) {
    // A new request replaces a waiting one and restarts the pause: with the default delay of 2,
    // requests at 0 and 1.5 seconds bring the finger at 3.5. This cancels every promise run on the
    // object, not just the hint.
    CancelAllPromises(Object());
    if (IsFirstTime())
        RunPromise(Object(), Bind(this, &MinigameChooseCorrectHintsController::ShowCorrectAsync), event);
}

void MinigameChooseCorrectHintsController::OnStopHint() {
    // Cancelling comes with stopping, or a hint still in its pause would appear after the stop.
    CancelAllPromises(Object());
    _virtualFinger->Stop();
}

// Takes the hint by value, since the coroutine reads it after the delay, when the event may be
// gone.
Promise<> MinigameChooseCorrectHintsController::ShowCorrectAsync(RunTouchHintArgs hint) {
    co_await Timeline::Delay(_showCorrectDelay);
    _virtualFinger->RunTouch(hint.target, hint.rotation);
}

} // namespace Ruridid
