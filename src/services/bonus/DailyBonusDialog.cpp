/*
 * Shows the row of bonus days, lets the child open today's gift and returns its stars. OnShow
 * gives each window its state and listens to today's, then OnRun points the finger at it and
 * waits. A tap first stops the finger, then plays the opening, and only when that ends do the
 * stars reach the dialog and complete the wait. OnHide takes the listeners off again.
 */
#include "services/bonus/DailyBonusDialog.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/UiRect.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "services/bonus/DailyBonusConfig.h"

namespace Ruridid {

void DailyBonusRewardWindowAnimator::SetAvailable() {
    _animator->SetStateIndex(_availableStateIndex);
    _starsAnimator->SetValue(true);
}

void DailyBonusRewardWindowAnimator::SetUnavailable() {
    _animator->SetStateIndex(_unavailableStateIndex);
    _starsAnimator->SetValue(false);
}

void DailyBonusRewardWindowAnimator::SetDone() {
    _animator->SetStateIndex(_doneStateIndex);
}

Promise<> DailyBonusRewardWindowAnimator::WaitPick() {
    return _pickAnimator->RunAsync();
}

void DailyBonusRewardWindowStarsAnimator::SetHidden() {
    _animator->SetStateIndex(_hiddenStateIndex);
}

void DailyBonusRewardWindowStarsAnimator::SetIdle() {
    _animator->SetStateIndex(_idleStateIndex);
}

void DailyBonusRewardWindowStarsAnimator::SetPulse() {
    _animator->SetStateIndex(_pulseStateIndex);
}

// Can be called again on the same window: status, texts and tap handler are all set anew. A status
// of None throws, since a window must have been given one of the three real states.
void DailyBonusRewardWindow::Load(DailyRewardWindowStatus status, int starsCount, int number) {
    _status = status;
    _starsCount = starsCount;
    // Removed before it may be added below, so loading an available window twice does not leave
    // two handlers, and a window that is no longer available stops answering.
    _button->click -= Bind(this, &DailyBonusRewardWindow::OnClick);
    switch (status) {
        case DailyRewardWindowStatus::Unavailable: _animator->SetUnavailable(); break;
        case DailyRewardWindowStatus::Available:
            _animator->SetAvailable();
            _button->click += Bind(this, &DailyBonusRewardWindow::OnClick);
            break;
        case DailyRewardWindowStatus::Done: _animator->SetDone(); break;
        default: throw InvalidOperationError("Window status is not set");
    }
    _starsText->SetText(Format("x{0}", starsCount));
    _numberText->SetText(std::to_string(number + 1));
}

void DailyBonusRewardWindow::OnClick() {
    // Taken off before anything else, so that further taps during the opening animation cannot pay
    // out the stars again.
    _button->click -= Bind(this, &DailyBonusRewardWindow::OnClick);
    clicked();
    RunPromise(Object(), Bind(this, &DailyBonusRewardWindow::PickAsync));
}

Promise<> DailyBonusRewardWindow::PickAsync() {
    co_await _animator->WaitPick();
    rewardPicked(_starsCount);
}

void DailyBonusDialog::OnShow() {
    using enum DailyRewardWindowStatus;
    const int day = Args()->GetCurrentRewardDay();
    for (int i = 0; i < int(_rewardWindows.size()); ++i) {
        const int stars = At(Args()->GetStarsPerDay(), i, "the stars of the bonus days");
        // With a current day of 2, windows 0 and 1 are done, window 2 is available and shows the
        // number 3, and the later ones are unavailable.
        _rewardWindows[i]->Load(i < day ? Done : i == day ? Available : Unavailable, stars, i);
    }
    DailyBonusRewardWindow& today = *At(_rewardWindows, day, "the windows of the bonus days");
    today.rewardPicked += Bind(this, &DailyBonusDialog::OnRewardPicked);
    today.clicked += Bind(this, &DailyBonusDialog::OnAvailableWindowClicked);
    _availableWindowTransform = today.Object().Get<UiRect>();
}

Promise<int> DailyBonusDialog::OnRun() {
    _tutorialFinger->RunTouchCycleDelayed(_availableWindowTransform, 0);
    // A new source for each run, as a completed one cannot serve the next showing. The wait is on
    // a local promise and does not depend on the member staying filled.
    const Promise<int> pick = _completionSource.emplace().promise;
    const int stars = co_await pick;
    co_await Timeline::Delay(_closeDelay);
    co_return stars;
}

void DailyBonusDialog::OnHide() {
    // Goes over all windows, so it need not know which one OnShow picked; removing a handler that
    // was not added is expected to do nothing, as in Load.
    for (const Ref<DailyBonusRewardWindow>& window : _rewardWindows) {
        window->rewardPicked -= Bind(this, &DailyBonusDialog::OnRewardPicked);
        window->clicked -= Bind(this, &DailyBonusDialog::OnAvailableWindowClicked);
    }
}

void DailyBonusDialog::OnAvailableWindowClicked() {
    _tutorialFinger->StopTouchCycle();
}

void RegisterDailyBonusDialog(Registry& registry) {
    registry.Add<DailyBonusRewardWindowAnimator, DailyBonusRewardWindowStarsAnimator, DailyBonusRewardWindow,
                 DailyBonusDialog>();
}

} // namespace Ruridid
