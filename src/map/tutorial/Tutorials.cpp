/*
 * Runs the map's tutorials as coroutines that alternate short delays with taps the child has to
 * make. A condition reads the user's progress to tell whether its tutorial is due; the matching
 * scenario can replace the navigation path, prepare the menu as it loads, and then run its steps.
 * Steps that must be in place when a tap takes effect, such as storing progress or setting the
 * wardrobe's step, come before the wait for that tap.
 */
#include "map/tutorial/Tutorials.h"

#include "core/async/Timeline.h"
#include "data/analytics/AnalyticsConfig.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/hero/HeroSkins.h"
#include "data/user/UserProgress.h"
#include "data/user/UserPromos.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/Image.h"
#include "map/hints/GameMapHints.h"
#include "map/menu/GameMapNavigation.h"
#include "map/menu/UIMenuScroll.h"
#include "map/rewards/RewardsUIController.h"
#include "map/tutorial/TutorialClicks.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "minigames/framework/hints/TutorialBlackout.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/InteractionLock.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {
namespace {

// Gives None both when the order has no first reward and when the user has no record of it.
// Neither condition built on this accepts None, so their tutorials are not due in those cases.
UserRewardStatus FirstRewardStatus(const RewardsOrder& order, const UserProgress& progress) {
    const RewardOrderData* first = order.GetFirstReward();
    const UserReward* record = first ? progress.FindReward(first->reward->id) : nullptr;
    return record ? record->GetStatus() : UserRewardStatus::None;
}

} // namespace

void GameMapFirstRunScenario::ProcessArgs(RunGameMapArgs& runArgs) {
    if (_overridePath)
        runArgs.SetNavigationPath(_navigationBuilder->Build());
}

void GameMapFirstRunScenario::OnLoadScenario(const TutorialRunArgs&) {
    // Jumps to the far end before the run begins, which gives the later scroll back to the start
    // the whole length of the menu to pass over.
    _menuScroll->ScrollToEnd();
}

Promise<> GameMapFirstRunScenario::OnRunScenario(TutorialRunArgs args) {
    _analytics->StartingScenarioStart();
    co_await Timeline::Delay(_startDelay);
    // Not awaited, so the scroll begins at once instead of after the greeting.
    _tovuAudio->Play(_greeting);
    co_await _menuScroll->ScrollToStartAsync(_scrollDuration);
    co_await Timeline::Delay(_lessonsDelay);
    co_await _lessonsClick->TouchAsync(0);
    _analytics->StartingScenario1Lesson();
    co_await Timeline::Delay(_firstLessonDelay);
    _userProgress->CompleteTutorial(args.tutorialId);
    // Subscribed before the wait, since a handler added after it would miss the very tap that ends
    // it.
    _firstLessonClick->clicked += Bind(this, [this] { _analytics->StartingScenario1MG1Lesson(); });
    co_await _firstLessonClick->TouchAsync(0);
}

bool GameMapGameFlowCondition::OnCheck(const TutorialConditionArgs&) {
    const UserRewardStatus status = FirstRewardStatus(*_rewardsOrder, userProgress->GetUserData());
    return status == UserRewardStatus::Unpacked || status == UserRewardStatus::Completed;
}

void GameMapGameFlowScenario::ProcessArgs(RunGameMapArgs& runArgs) {
    if (_overridePath)
        runArgs.SetNavigationPath(_navigationBuilder->Build());
}

Promise<> GameMapGameFlowScenario::OnRunScenario(TutorialRunArgs) {
    co_await Timeline::Delay(_timeout);
    // With `_timer` set the dialog completes by its own timeout, so this wait ends even if the
    // child taps nothing.
    co_await _flowHint->ShowDialog({.flow = _flow, .timer = _timer});
}

void GameMapRewardTutorialScenario::OnLoadScenario(const TutorialRunArgs&) {
    // A prefix is enough: with the page "Games", a path such as "Games/Shapes" is left alone,
    // while "Rewards" is replaced.
    if (!_navigation->GetCurrentPath().starts_with(_page))
        _navigation->NavigateToPath(_page, false);
}

bool GameMapFirstRewardCondition::OnCheck(const TutorialConditionArgs&) {
    const UserRewardStatus status = FirstRewardStatus(*_rewardsOrder, userProgress->GetUserData());
    // When the status moves on to Unpacked, this turns false and GameMapGameFlowCondition turns
    // true, so opening the reward passes the turn from one tutorial to the other.
    return status == UserRewardStatus::Rewarded || status == UserRewardStatus::Owned;
}

Promise<> GameMapFirstRewardScenario::OnRunScenario(TutorialRunArgs args) {
    co_await Timeline::Delay(_startDelay);
    co_await _rewardsClick->TouchAsync(180);
    _analytics->StartingScenarioRewards();
    co_await Timeline::Delay(_rewardDelay);
    _userProgress->CompleteTutorial(args.tutorialId);
    // Done before the tap for the same reason as the completion above it: nothing that must be
    // kept may depend on the child coming back from the reward.
    _userPromoConfig->UnlockPromos();
    co_await _firstRewardClick->TouchAsync();
    _analytics->StartingScenarioStory11();
}

bool GameMapFirstSkinCondition::OnCheck(const TutorialConditionArgs&) {
    // Counts the Applied stars, the same kind by which SkinsUpdater::Check unlocks costumes, so
    // both go by one total.
    return _skins->CheckAnyStarsSkinsUnlocked(userProgress->GetUserData().GetStars(StarsType::Applied));
}

Promise<> GameMapFirstSkinScenario::OnRunScenario(TutorialRunArgs) {
    co_await Timeline::Delay(_startDelay);
    // Set before the tap, so that the wardrobe finds the step already chosen when it opens.
    _skins->SetWardrobeTutorialStep(WardrobeTutorialStep::SkinUnlock);
    co_await _wardrobeClick->TouchAsync(_fingerRotation);
}

void RegisterMapTutorials(Registry& registry) {
    registry.Add<GameMapTutorialController, GameMapTutorial, UIGameFlowHintDialog, UIGameFlowHintDialogInstaller>();
    registry.Add<TutorialFingerButtonClick, TutorialLessonsClick, TutorialFirstLessonClick, TutorialRewardsClick,
                 TutorialFirstRewardClick, TutorialWardrobeClick, TutorialClicksInstaller>();
    registry.Add<GameMapFirstRunCondition, GameMapFirstRunScenario, GameMapGameFlowCondition, GameMapGameFlowScenario,
                 GameMapFirstRewardCondition, GameMapFirstRewardScenario, GameMapFirstSkinCondition,
                 GameMapFirstSkinScenario>();
    RegisterMapHints(registry);
}

} // namespace Ruridid
