/*
 * Asks for a rating, either on request or from the map, and acts on the answer. The map controller
 * learns the current page from navigation events, and prompts when the page, the saved state and
 * the number of unpacked rewards allow it. It hears the outcome through dialogSucceed, so a rating
 * requested elsewhere through the same UIRateController also ends its prompts.
 */
#include "services/links/RateUs.h"

#include "core/async/Timeline.h"
#include "data/user/UserProgress.h"
#include "engine/base/Format.h"
#include "engine/platform/Links.h"
#include "engine/platform/SettingsFile.h"
#include "map/MapEvents.h"
#include "map/MapInstallers.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "services/bonus/DailyBonusController.h"
#include "services/feedback/FeedbackController.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/events/EventBus.h"

namespace Ruridid {
namespace {

// Only the separators may differ: "Rewards\Stars" matches "Rewards/Stars", but letter case still
// counts.
bool IsSamePath(std::string_view a, std::string_view b) {
    return ReplaceAll(a, "\\", "/") == ReplaceAll(b, "\\", "/");
}

} // namespace

std::string RateConfig::GetUrl() const {
    return SettingsFile::Current().GetOr("links.rate", _androidRateUrl);
}

bool RateDialogShowConfig::CheckShowPossibility(int rewardsCount) const {
    const int last = GetUserData().GetLastShownRewardCount();
    // With the defaults 2 and 3, the first prompt needs 2 rewards. After one saved at 2, a count
    // of 4 gives 4 - 3 = 1 and fails, while 5 gives 2 and passes.
    return (last == 0 && rewardsCount >= _requiredRewardsToStart) || rewardsCount - _rewardsPeriod >= last;
}

Promise<DialogResult> UIRateController::RateAsync() {
    if (!CanRate())
        co_return DialogResult::None;
    const DialogResult result = co_await _rateDialog->ShowDialog();
    // The page is opened only after a yes. If it fails to open, no event is raised and the prompt
    // is not marked as shown.
    if (result == DialogResult::Ok && Review()) {
        dialogSucceed(true);
    } else if (result == DialogResult::Cancel) {
        _feedbackController->RunFeedbackDialog();
        dialogSucceed(false);
    }
    co_return result;
}

bool UIRateController::Review() {
    return Links::Current().Open(_rateConfig->GetUrl());
}

void GameMapRateUsMessageController::OnCreate() {
    _eventBus->Subscribe(this, &GameMapRateUsMessageController::OnNavigation);
    _controller->dialogSucceed += Bind(this, &GameMapRateUsMessageController::OnDialogSucceed);
    _config->Load();
}

void GameMapRateUsMessageController::OnNavigation(const UINavigationBusEvent& event) {
    _currentPath = event.navigationPath;
}

void GameMapRateUsMessageController::OnDialogSucceed(bool rated) {
    if (rated)
        _config->SetShown();
}

Promise<> GameMapRateUsMessageController::CheckConditionsAndShow() {
    if (!_controller->CanRate() || _config->IsShown() || !IsSamePath(_currentPath, _config->GetRunPath()))
        co_return;
    // Taken before the waits below, so the number saved at the end is the one that passed the
    // check.
    const int count = int(_userProgress->GetUserData().GetUnpackedRewards().size());
    if (!_config->CheckShowPossibility(count))
        co_return;

    if (_dailyBonus)
        co_await _dailyBonus->WaitRunComplete();
    co_await Timeline::Delay(_showDelay);
    _tutorialFinger->CacheTargetAndStopCycle();
    co_await _controller->RateAsync();
    // Saved whatever the answer was, so a no also puts off the next prompt by a full period.
    _config->SaveRewardsCount(count);
    _tutorialFinger->RunLastCachedTouchCycle();
}

void RegisterRateUs(Registry& registry) {
    registry.Add<RateConfig, RateDialogShowConfig, UIRateController, GameMapRateUsMessageController>();
    registry.AddAs<InstanceInstaller<UIRateController>>("UIRateInstaller");
}

} // namespace Ruridid
