/*
 * Shows newly earned stars on the map and then stores them, with a second step for the selected
 * lesson's progress. The gap between the rewarded and the applied star counts drives the first
 * step. The second relies on a flag that CacheConditions took earlier, so that call has to come
 * first. A separate test component runs the same stars dialog with its own count and card.
 */
#include "map/rewards/GameMapRewardScenario.h"

#include "core/async/PromiseExtension.h"
#include "data/analytics/AnalyticsConfig.h"
#include "data/user/UserProgress.h"
#include "map/freeplay/CategoriesUIController.h"
#include "map/freeplay/MiniGameUIController.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/lessons/UITrainerGameController.h"
#include "map/rewards/StarsDialog.h"
#include "map/rewards/StarsProgress.h"

namespace Ruridid {

void GameMapRewardScenario::CacheConditions() {
    _rewardedAllStars = _selectedTrainer->RewardedAllStars();
}

Promise<> GameMapRewardScenario::RunRewardScenario(RewardScenarioArgs args) {
    const int rewarded = _userProgress->GetUserData().GetStars(StarsType::Rewarded);
    const int applied = _userProgress->GetUserData().GetStars(StarsType::Applied);
    // With 12 stars rewarded and 9 applied the dialog gets 3; with equal counts the step ends
    // here, before any dialog or saving.
    if (rewarded == applied)
        co_return;

    co_await _starsMessage->Run({WholeStars(double(rewarded) - applied), FindRewardSource(args.gameId)});
    co_await _progressController->ShowProgress();
    _analytics->StarsOwned(applied, rewarded);
    // If an await above fails, this is not reached, so the next run finds the same gap and shows
    // the stars again.
    _userProgress->ApplyStars();
    _userProgress->ApplyRewards(*_rewardsOrder);
}

Promise<> GameMapRewardScenario::RunTrainerProgressScenario(RewardScenarioArgs args) {
    if (args.unlockTrainerGame)
        co_await _selectedTrainer->RunProgress(_rewardedAllStars);
}

// The free-play card is preferred over the lesson's game button. The result is null when neither
// shows the game, and the dialog then gets no source.
Ref<UiRect> GameMapRewardScenario::FindRewardSource(const std::string& gameId) const {
    if (const MiniGameUIController* card = _categories->FindMiniGameUIController(gameId))
        return card->GetRect();
    if (const UITrainerGameController* button = _selectedTrainer->FindTrainerGameController(gameId))
        return button->GetRect();
    return nullptr;
}

void GameMapRewardTestScenario::OnCreate() {
    _button->click += Bind(this, [this] { RunPromise(Object(), Bind(this, &GameMapRewardTestScenario::RunAsync)); });
}

Promise<> GameMapRewardTestScenario::RunAsync() {
    const MiniGameUIController* card = _categories->FindMiniGameUIController(_miniGameId);
    // Disabled for the whole run, so that a second tap cannot start a second dialog meanwhile.
    _button->SetInteractable(false);
    co_await _starsMessage->Run({_count, card ? &card->GetRect() : nullptr});
    _button->SetInteractable(true);
}

} // namespace Ruridid
