/*
 * Listens for finished lessons, collected stars and taps on locked lessons, and answers with one
 * dialog. The advice goes through the finders in a fixed order, and the first hit decides both the
 * dialog and the path. Navigation follows only if the dialog returns Ok.
 */
#include "map/lessons/GameMessagesController.h"

#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "map/MapEvents.h"
#include "map/menu/GameMapNavigation.h"
#include "map/rewards/GameMapNextRewardLookup.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void GameMessagesController::OnCreate() {
    _eventBus->Subscribe<UITrainerCompleteBusEvent>(Bind(this, [this](const UITrainerCompleteBusEvent&) { Advise(); }));
    _eventBus->Subscribe<UITrainerRewardAllStars>(Bind(this, [this](const UITrainerRewardAllStars&) { Advise(); }));
    _eventBus->Subscribe(this, &GameMessagesController::OnLockedClick);
}

bool GameMessagesController::IsDialogOpen() const {
    return _byeDialog->IsShowing() || _starsDialog->IsShowing() || _rewardDialog->IsShowing() ||
           _closedTrainerDialog->IsShowing();
}

// The check covers all four dialogs, so a burst of events opens one dialog and the rest are
// dropped, not queued.
void GameMessagesController::Advise() {
    if (!IsDialogOpen())
        RunPromise(Object(), Bind(this, [this] { return ShowDialogAndNavigateAsync(); }));
}

void GameMessagesController::OnLockedClick(const UIClickLockedTrainerBusEvent& event) {
    // The event may carry the id of a lesson or of a game; an id found in neither is ignored.
    const RuntimeTrainer* trainer = _runtimeTrainers->FindTrainer(event.trainerOrGameId);
    if (!trainer || IsDialogOpen())
        return;
    // A lesson that is open but unfinished gets a plain notice without navigation. With another
    // status, or when the lesson is finished, the tap leads to the general advice.
    if (trainer->status == UITrainerState::Current && !trainer->IsTrainerComplete())
        RunPromise(Object(), Bind(this, &GameMessagesController::ShowClosedTrainerDialogAsync));
    else
        Advise();
}

// Not a coroutine itself: the choice is made at the call, and the promise returned is that of the
// chosen dialog.
Promise<> GameMessagesController::ShowDialogAndNavigateAsync() {
    if (const RuntimeTrainerGame* game = FindIncompleteTrainer())
        return ShowDialogAndNavigateAsync(_starsDialog, _trainerPath->Build(game->minigame.id));
    if (const MinigameData* game = FindIncompleteGame())
        return ShowDialogAndNavigateAsync(_starsDialog, _minigamesPath->Build(game->id));
    if (const UserReward* reward = FindUnpackedReward())
        return ShowDialogAndNavigateAsync(_rewardDialog, _rewardPath->Build(reward->GetId()));
    return ShowDialogAndNavigateAsync(_byeDialog, "");
}

// Both parameters are taken by value because they are used across the wait for the dialog, when a
// caller's temporary path would be gone.
Promise<> GameMessagesController::ShowDialogAndNavigateAsync(Ref<OkCancelAudioDialog> dialog,
                                                             std::string navigationPath) {
    if (co_await dialog->ShowDialog() == DialogResult::Ok)
        _navigation->NavigateToPath(navigationPath, false);
}

Promise<> GameMessagesController::ShowClosedTrainerDialogAsync() {
    co_await _closedTrainerDialog->ShowDialog();
}

const RuntimeTrainerGame* GameMessagesController::FindIncompleteTrainer() const {
    const RuntimeTrainer* current = _runtimeTrainers->CurrentTrainer();
    // An open current lesson with games wins at once, so the search below runs only when that
    // lesson waits, has no games or doesn't exist. The check for an empty list protects the
    // indexing.
    if (current && current->status != UITrainerState::Timer && !current->games.empty())
        return &current->games[size_t(current->GetGameIndex())];
    for (const RuntimeTrainer& trainer : _runtimeTrainers->Trainers())
        for (const RuntimeTrainerGame& game : trainer.games)
            if (game.IsComplete() && game.progress.GetStarsCount().GetValue() < RuntimeTrainer::kStarsPerTrainer)
                return &game;
    return nullptr;
}

const MinigameData* GameMessagesController::FindIncompleteGame() const {
    for (const GamesCategory* category : _gamesData->GetCategories()) {
        if (category->mode == MinigameMode::Trainer)
            continue;
        for (const MinigameData* game : category->GetMinigames()) {
            // A game without a record hasn't been played and is passed over.
            const GameProgress* record = _userProgress->GetUserData().FindGame(game->id);
            if (record &&
                record->CanIncrementStarsCount(std::max(record->GetStarsCount().GetValue(), 0), game->starsLimit))
                return game;
        }
    }
    return nullptr;
}

const UserReward* GameMessagesController::FindUnpackedReward() const {
    const RewardOrderData* next = GameMapNextRewardLookup(*_rewardsOrder, *_userProgress).GetReward();
    // The lookup yields an entry of the reward order, so the child's own record is then found by
    // its id.
    return next ? _userProgress->GetUserData().FindReward(next->reward->id) : nullptr;
}

} // namespace Ruridid
