/*
 * Compares the clock in each frame with the unlock date of a waiting current lesson, and raises
 * either the time left or the unlock. The lesson views draw themselves again on the unlock and on
 * the bus event, and the countdown view follows the timer event.
 */
#include "map/lessons/CurrentTrainer.h"

#include "data/user/UserDateTime.h"
#include "map/MapEvents.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void CurrentTrainerTimerController::OnUpdate() {
    RuntimeTrainer* trainer = _runtimeTrainers->CurrentTrainer();
    if (!trainer || trainer->status != UITrainerState::Timer)
        return;
    const DateTime now = _dateTimeService->GetTime();
    if (trainer->unlockDate <= now) {
        // The refresh must come before the event, because listeners read the new status from the
        // course. It also ends the Timer state, so the next frame returns early and the unlock
        // isn't raised again.
        _runtimeTrainers->RefreshStatus(now);
        unlock({});
    } else {
        timer({trainer, trainer->unlockDate - now});
    }
}

void CurrentTrainerView::OnCreate() {
    _timerController->unlock += Bind(this, [this](TrainerUnlockEventArgs) { Refresh(); });
    _eventBus->Subscribe<UIRefreshCurrentTrainer>(Bind(this, [this](const UIRefreshCurrentTrainer&) { Refresh(); }));
    Refresh();
}

void CurrentTrainerView::Refresh() {
    // With no current lesson the view keeps what it showed before.
    if (const RuntimeTrainer* trainer = _runtimeTrainers->CurrentTrainer()) {
        _animator->SetState(trainer->status);
        Show(*trainer);
    }
}

void UITrainerButtonController::Show(const RuntimeTrainer& trainer) {
    _titleView->SetLetters(trainer.trainerData.title);
    _starsProgress->SetStars(trainer.GetStarsCount(), trainer.GetMaxStarsCount());
    _starsView->SetStars(trainer.GetStarsCount(), trainer.GetMaxStarsCount());
    _preview->SetSprite(trainer.trainerData.preview);
}

void UICurrentTrainerController::Show(const RuntimeTrainer& trainer) {
    _trainerView->SetTitle(trainer.trainerData.title);
    _trainerView->SetStars(trainer.GetStarsCount(), trainer.GetMaxStarsCount());
}

void UITrainerTimerController::OnCreate() {
    _timerController->timer += Bind(this, &UITrainerTimerController::OnTimer);
}

void UITrainerTimerController::OnTimer(TrainerTimerEventArgs args) {
    _timerView->SetTimer(args.unlockSpan);
}

} // namespace Ruridid
