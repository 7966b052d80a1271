/*
 * Decides whether a daily bonus is due, runs its dialog and books the stars that the child picks.
 * CheckConditionsAndRun loads the stored record, tests it, waits a moment and starts ShowDialog
 * without awaiting it. WaitRunComplete looks at the shared running flag once a frame until the
 * bonus is over.
 */
#include "services/bonus/DailyBonusController.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/util/Disposable.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserProgress.h"
#include "map/MapEvents.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "services/bonus/DailyBonusConfig.h"
#include "services/bonus/DailyBonusDialog.h"
#include "shell/audio/TovuAudio.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

bool DailyBonusController::CheckConditions() const {
    if (_config->AllBonusesTaken())
        return false;
    // Until a first bonus has been given, only the count of played games decides; afterwards only
    // the date does.
    if (!_config->FirstShow())
        return _config->CheckCurrentDate(_dateTimeService->GetTime());
    return _userProgress->GetUserData().GetPlayedGamesAndTrainersCount() >= _config->GetGamesPlayedToUnlock();
}

Promise<> DailyBonusController::CheckConditionsAndRun(Ref<IMapRewardScenario> rewardScenario) {
    _config->Load();
    _rewardScenario = rewardScenario;
    if (!CheckConditions()) {
        co_await Promise<>::Yield();
        co_return;
    }
    co_await Timeline::Delay(_dialog->GetShowDelay());
    RunPromise(Object(), Bind(this, &DailyBonusController::ShowDialog));
}

Promise<> DailyBonusController::ShowDialog() {
    _isRunning = true;
    // Clears the flag however the coroutine ends, by an exception too, so a failed run does not
    // leave WaitRunComplete looping.
    const Disposable running(Bind(this, [this] { _isRunning = false; }));
    _tutorialFinger->CacheTargetAndStopCycle();
    // Keeps the map's hints from speaking over the gift and its stars.
    const Disposable quiet = _eventBus->SendPair(UIDialogBusEvent{true}, UIDialogBusEvent{false});
    _tovuAudio->Play(_invitation);
    const int stars = co_await _dialog->ShowDialog(_config);
    _tovuAudio->Stop(_invitation);
    // Recorded before the reward scene plays, so breaking that off does not make the same day due
    // again. A pick at 23:50 makes the next bonus due at 00:00, ten minutes later.
    _config->ChangeDay(_dateTimeService->GetTime());
    _userProgress->AddBonusStars(stars);
    if (_rewardScenario)
        co_await _rewardScenario->RunRewardScenario({"", false});
    if (_notificationController)
        _notificationController->UpdateNotification();
    _tutorialFinger->RunLastCachedTouchCycle();
}

Promise<> DailyBonusController::WaitRunComplete() {
    while (_isRunning)
        co_await Timeline::SkipFrame();
}

void RegisterDailyBonus(Registry& registry) {
    RegisterDailyBonusDialog(registry);
    registry.Add<DailyBonusConfig, DailyBonusController>();
}

} // namespace Ruridid
