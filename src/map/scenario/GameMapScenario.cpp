/*
 * Scrolling and the free-play strip are off from creation until the new lists have had a few
 * frames. OnInit selects the current lesson and builds the lists, LoadAsync enables them and
 * navigates, and RunScenario awaits the arrival's steps in order. Optional steps are tested for
 * null before use. One task can outlive that chain: CatchUpWithLesson, which runs on its own until
 * the child returns to the lesson.
 */
#include "map/scenario/GameMapScenario.h"

#include "core/async/Timeline.h"
#include "data/user/UserDateTime.h"
#include "map/MapEvents.h"
#include "map/freeplay/CategoriesUIController.h"
#include "map/lessons/UITrainersController.h"
#include "map/menu/GameMapNavigation.h"
#include "map/menu/UIMenuScroll.h"
#include "map/ui/HeroViews.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void GameMapScenario::OnCreate() {
    SetScrollEnabled(false);
    _categoriesUIController->SetEnabled(false);
}

void GameMapScenario::SetScrollEnabled(bool value) {
    for (const Ref<UIMenuScroll>& scroll : _menuScrolls)
        scroll->SetEnabled(value);
}

void GameMapScenario::OnInit() {
    // The statuses are brought up to the present time before the current lesson is selected, and
    // the refresh event follows the selection so that listeners find the new one.
    _runtimeTrainers->RefreshStatus(_dateTimeService->GetTime());
    _runtimeTrainers->SelectCurrent();
    _eventBus->Send(UIRefreshCurrentTrainer());
    // This may replace the navigation path in the arguments, so it has to come before LoadAsync
    // navigates by them.
    if (_tutorialController)
        _tutorialController->ProcessArgs(Args(), TutorialRunPoint::StartScene);
    _categoriesUIController->CreateGames();
    _trainersController->CreateTrainers();
}

Promise<> GameMapScenario::LoadAsync() {
    co_await Timeline::SkipFrames(_skipUIFrames);
    SetScrollEnabled(true);
    _navigation->NavigateToArgs(Args());
    _categoriesUIController->SetEnabled(true);
    if (_tutorialController)
        _tutorialController->LoadScenario(Args(), TutorialRunPoint::StartScene);
    // This wait covers only the start of the questionnaire. WaitForQuestionnaire waits for its
    // end, so loading is not held up by the child's answers.
    if (_userProfileScenarioRunner)
        co_await _userProfileScenarioRunner->RunIfNot(Args());
    if (_promoController)
        _promoController->Initialize();
}

Promise<> GameMapScenario::RunScenario() {
    co_await WaitForQuestionnaire();
    co_await RunTutorialsAndRewards();
    if (_promoController && Args().AllowPromo())
        co_await _promoController->ForceRunPromo();
    if (_dailyBonusController)
        co_await _dailyBonusController->CheckConditionsAndRun(_rewardScenario);
    if (_rateController)
        co_await _rateController->CheckConditionsAndShow();
    // The sync may reload the map, so it comes after every other step.
    if (_cloudSavesController)
        co_await _cloudSavesController->SyncOnArrival();
    _isFinished = true;
}

Promise<> GameMapScenario::WaitForQuestionnaire() {
    // `block` must stay a named local: it is held across the wait, and letting it go sends the
    // closing event of the pair.
    const Disposable block = _eventBus->SendPair(UIStartMenuBusEvent{true}, UIStartMenuBusEvent{false});
    if (_userProfileScenarioRunner)
        co_await _userProfileScenarioRunner->WaitRunComplete();
}

Promise<> GameMapScenario::RunTutorialsAndRewards() {
    const Disposable block = _eventBus->SendPair(UITutorialBusEvent{true}, UITutorialBusEvent{false});
    if (_tutorialController)
        co_await _tutorialController->RunScenario(Args(), TutorialRunPoint::StartScene);

    RewardScenarioArgs rewardArgs{Args().GetGameId(), true};
    if (_rewardScenario) {
        // The conditions are cached before the reward scenario runs, and that scenario gets its
        // own copy of the arguments, so it cannot change `rewardArgs` here.
        _rewardScenario->CacheConditions();
        co_await _rewardScenario->RunRewardScenario(rewardArgs);
    }
    if (_notificationController)
        _notificationController->UpdateNotification();
    if (_skins)
        _skins->Check();

    // The tutorials get `rewardArgs` by reference and may clear `unlockTrainerGame`. The lesson
    // step below therefore has to come after this call, and is called even with the flag cleared.
    if (_tutorialController)
        _tutorialController->ProcessRewardArgs(Args(), rewardArgs, TutorialRunPoint::Reward);
    if (_rewardScenario)
        co_await _rewardScenario->RunTrainerProgressScenario(rewardArgs);
    if (_tutorialController) {
        _tutorialController->LoadScenario(Args(), TutorialRunPoint::Reward);
        co_await _tutorialController->RunScenario(Args(), TutorialRunPoint::Reward);
    }
    // Started without waiting, since the child may never go back to the lesson; awaiting it would
    // hold up the promo and all later steps.
    if (_rewardScenario && !rewardArgs.unlockTrainerGame)
        RunPromise(Object(), Bind(this, &GameMapScenario::CatchUpWithLesson));
}

Promise<> GameMapScenario::CatchUpWithLesson() {
    // Only an exact match of the whole path ends the loop; an event for "Games" alone is passed
    // over. The step then runs once, with fresh arguments whose flag is true.
    while ((co_await _eventBus->WaitEvent<UINavigationBusEvent>(Object())).navigationPath != _lessonPath) {
    }
    co_await _rewardScenario->RunTrainerProgressScenario({Args().GetGameId(), true});
}

void GameMapDialogTestScenario::OnCreate() {
    _button->click += Bind(this, [this] { RunPromise(Object(), Bind(this, &GameMapDialogTestScenario::RunAsync)); });
}

Promise<> GameMapDialogTestScenario::RunAsync() {
    // The button is off while the dialog is open, so a second click cannot start another run.
    _button->SetInteractable(false);
    co_await _dialog->ShowDialog();
    _button->SetInteractable(true);
}

void RegisterMapScenario(Registry& registry) {
    registry.Add<GameMapScenario, GameMapDialogTestScenario>();
    registry.AddAs<GameMapScenarioRunner>("GameMapScenarioRunner");
    registry.AddAs<GameMapScenarioTestRunner>("GameMapScenarioTestRunner");
    registry.AddAs<RunGameMapArgsConfig>("RunGameMapArgsConfig");
}

} // namespace Ruridid
