/*
 * Turns the minigame's events into the progress on screen and into the score. The listener takes
 * the totals from the start event, moves the progress on at each completed round and, once the
 * game has started, passes successes and mistakes to the score. The views keep the last value and
 * maximum, and refresh whenever either is set.
 */
#include "minigames/framework/score/MinigameProgress.h"

#include "core/animation/BoolAnimator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/scene/Container.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/dialogs/LeaveGameButton.h"
#include "minigames/framework/score/MinigameScoreController.h"

namespace Ruridid {

void MinigameCircleProgressView::SetProgressMax(int maxProgress) {
    _maxProgress = maxProgress;
    // A tween still running would overwrite the amount set below.
    Tween::KillAll(*_fill);
    _fill->amount = Share();
}

void MinigameCircleProgressView::SetProgressValue(int value) {
    _progress = value;
    Tween::KillAll(*_fill);
    Tween::Field(*_fill, _fill->amount, Share(), _tweenDuration);
}

void MinigameProgressTextView::SetProgressMax(int maxProgress) {
    _maxProgress = maxProgress;
    Refresh();
}

void MinigameProgressTextView::SetProgressValue(int value) {
    _progressValue = value;
    Refresh();
}

void MinigameProgressTextView::Refresh() {
    // The value counts finished rounds, hence the + 1: 0 of 3 shows "1/3", while 3 of 3 is held at
    // "3/3".
    _text->SetText(Format(_format, std::min(_progressValue + 1, _maxProgress), _maxProgress));
}

void MinigameProgressEventsListener::OnCreate() {
    _eventBus->Subscribe<StartMinigameArgs>(Bind(this, &MinigameProgressEventsListener::OnStartMinigame));
    _eventBus->Subscribe<CompleteRoundArgs>(Bind(this, &MinigameProgressEventsListener::OnCompleteRound));
    _eventBus->Subscribe<MistakeArgs>(Bind(this, &MinigameProgressEventsListener::OnMistake));
    _eventBus->Subscribe<SuccessArgs>(Bind(this, &MinigameProgressEventsListener::OnSuccess));
}

void MinigameProgressEventsListener::OnStartMinigame(const StartMinigameArgs& event) {
    // The order matters to the circle: setting the value starts a tween to 0, then setting the
    // maximum stops it and shows 0 at once. The other way round, the old progress would show first
    // and then shrink.
    _progress->SetProgressValue(0);
    _progress->SetProgressMax(event.roundsCount);
    _score->SetQuestionCount(event.questionsCount);
    _isStarted = true;
}

void MinigameProgressEventsListener::OnMistake() {
    if (_isStarted)
        _score->ReportMistake();
}

void MinigameProgressEventsListener::OnSuccess(const SuccessArgs& event) {
    // A success with allowScore off leaves the score as it is.
    if (_isStarted && event.allowScore)
        _score->ReportSuccess();
}

void MinigameProgressInstaller::InstallBindings(Container& container) {
    container.BindInstance<IMinigameProgress>(*_minigameProgress);
    // A scene without a score finishes High.
    if (_minigameScore)
        container.BindInstance<IMinigameScore>(*_minigameScore);
    container.BindInstance(*_leaveGameButton);
}

void MinigameProgressSwitcher::OnCreate() {
    // Each button sets a fixed state instead of toggling, so a second click on the same one asks
    // for nothing new.
    _buttonOpen->click += Bind(this, [this] { _animator->SetValue(true); });
    _buttonClose->click += Bind(this, [this] { _animator->SetValue(false); });
}

} // namespace Ruridid
