/*
 * Shows one lesson on the large panel and, after a game, plays what the lesson has gained. Setting
 * a lesson stores a pointer to it, and the refresh methods read everything from there, so the
 * RuntimeTrainer must outlive its time on the panel. RunProgress goes from the applied counts,
 * which the map has already shown, to the real ones: it moves the bar, applies and saves,
 * refreshes the statuses of the course, and then plays the effects. The pointer may change during
 * its waits, so it checks which lesson is shown before it touches the panel or switches.
 */
#include "map/lessons/UISelectedTrainerController.h"

#include "core/async/Timeline.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserProgress.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "map/MapEvents.h"
#include "map/lessons/CurrentTrainerSwitcher.h"
#include "map/lessons/UISelectedTrainerProgressView.h"
#include "map/lessons/UITrainerGameController.h"
#include "map/ui/Decoration.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

Promise<> UITrainerGameUnlockFx::Run() {
    _particleSystem->Play();
    return Timeline::Delay(_duration);
}

void UISelectedTrainerController::OnCreate() {
    _trainerStatusButton->click += Bind(this, [this] {
        // Asked at the time of the click, since the panel may have changed its lesson by then.
        // IsClosed is also false without a lesson, which guards the access below.
        if (IsClosed())
            _eventBus->Send(UIClickLockedTrainerBusEvent{_runtimeTrainer->trainerData.id});
    });
}

bool UISelectedTrainerController::IsClosed() const {
    return _runtimeTrainer &&
           (_runtimeTrainer->status == UITrainerState::Timer || _runtimeTrainer->status == UITrainerState::Locked);
}

void UISelectedTrainerController::SetTrainer(RuntimeTrainer& trainer) {
    SetTitle(trainer);
    RefreshViews();
}

void UISelectedTrainerController::SetTitle(RuntimeTrainer& trainer) {
    _runtimeTrainer = &trainer;
    RefreshTitle();
}

void UISelectedTrainerController::SetViews(RuntimeTrainer& trainer) {
    _runtimeTrainer = &trainer;
    RefreshViews();
}

void UISelectedTrainerController::RefreshTitle() {
    if (_runtimeTrainer)
        _titleView->SetTitle(_runtimeTrainer->trainerData.index, _runtimeTrainer->trainerData.title);
}

void UISelectedTrainerController::RefreshViews() {
    if (!_runtimeTrainer)
        return;
    const RuntimeTrainer& trainer = *_runtimeTrainer;
    _preview->SetSprite(trainer.trainerData.preview);
    _lettersView->SetLetters(trainer.trainerData.title);
    _animator->SetState(trainer.status);
    _starsProgress->SetStars(trainer.GetStarsCount(), trainer.GetMaxStarsCount());
    _starsView->SetStars(trainer.GetStarsCount(), trainer.GetMaxStarsCount());
    ThemedDecoration::Dress(Object(), trainer.trainerData.id, trainer.trainerData.index);
    RefreshProgress(trainer);

    if (trainer.games.size() != _trainerGames.size())
        Log::Error("{0}.games.Length = {1}. Should be {2}", trainer.trainerData.id, trainer.games.size(),
                   _trainerGames.size());

    // The highlight invites the child to replay a game, and so waits until the lesson is complete.
    // With 3, 2 and 1 stars it falls on the second game. The id is kept for GetNextGameController.
    const auto shortOfStars = std::ranges::find_if(trainer.games, [](const RuntimeTrainerGame& game) {
        return game.progress.GetStarsCount().GetValue() < RuntimeTrainer::kStarsPerTrainer;
    });
    _highlightId = trainer.IsTrainerComplete() && shortOfStars != trainer.games.end() ? shortOfStars->minigame.id : "";
    // Goes over the slots and not the games: with four slots and three games the fourth is
    // cleared, and a fifth game would have no slot to go to.
    for (size_t i = 0; i < _trainerGames.size(); ++i) {
        if (i < trainer.games.size())
            _trainerGames[i]->SetGame(trainer.games[i], trainer.games[i].minigame.id == _highlightId);
        else
            _trainerGames[i]->Clear();
    }
    // The button does nothing but report a click on a closed lesson, so it is off while the lesson
    // is open.
    _trainerStatusButton->SetInteractable(IsClosed());
}

void UISelectedTrainerController::RefreshProgress(const RuntimeTrainer& trainer) {
    // Lessons have no status in a course without a single game.
    const UITrainerState status = trainer.status == UITrainerState::None ? UITrainerState::Locked : trainer.status;
    // The applied index leaves the bar where the child last saw it, so that RunProgress has a
    // distance to animate.
    _progressView->RefreshTrainer({status, trainer.IsTrainerCompleteDirty(), trainer.GetGameDirtyIndex(), true});
}

// True only until ApplyStars has run. RunProgress calls that early on, so the answer must be taken
// beforehand and passed in as its argument.
bool UISelectedTrainerController::RewardedAllStars() const {
    return _runtimeTrainer && _runtimeTrainer->AllStarsRewarded() && !_runtimeTrainer->AllStarsRewardedDirty();
}

Promise<> UISelectedTrainerController::RunProgress(bool rewardedAllStars) {
    if (!_runtimeTrainer)
        co_return;
    RuntimeTrainer& trainer = *_runtimeTrainer;
    // The child may turn to another lesson at any wait below.
    const auto isShown = [&] { return _runtimeTrainer == &trainer; };
    // Read before anything is applied, as ApplyGameIndex brings the dirty values up to the real
    // ones and the difference would be lost.
    const int dirtyIndex = trainer.GetGameDirtyIndex(), gameIndex = trainer.GetGameIndex();
    const bool complete = trainer.IsTrainerComplete();

    RefreshProgress(trainer);
    // Stars are applied ahead of the early return below, because replaying a completed game can
    // add stars without moving the game index.
    if (trainer.ApplyStars())
        _userProgress->Save();
    // The index alone can't show that the last game was finished. In a lesson of three games it is
    // 2 both before and after, since the last game stands in when none is incomplete, so
    // completion is compared too.
    if (dirtyIndex == gameIndex && trainer.IsTrainerCompleteDirty() == complete) {
        if (rewardedAllStars)
            _eventBus->Send(UITrainerRewardAllStars());
        co_return;
    }

    // The status is still the one from before the game, so completion is passed separately to let
    // the bar run to its end.
    co_await _progressView->RefreshTrainerAsync({trainer.status, complete, gameIndex, false});
    // Must come before RefreshStatus, which keeps a game current until its completion has been
    // applied.
    trainer.ApplyGameIndex();
    _userProgress->Save();
    _runtimeTrainers->RefreshStatus(_dateTimeService->GetTime());
    _eventBus->Send(UIRefreshCurrentTrainer());
    // The slot of the game that has just become current plays its effect. Finishing the last game
    // leaves the index unchanged and skips this.
    if (dirtyIndex != gameIndex && isShown() && Slot(gameIndex))
        co_await Slot(gameIndex)->RunFx();
    for (const Ref<UITrainerGameController>& slot : _trainerGames)
        slot->RefreshState();

    // Goes by the status just refreshed and not by `complete`: a lesson that is complete but stays
    // current gets neither the effect nor the switch.
    const bool finished = trainer.status == UITrainerState::Complete;
    if (finished)
        co_await _unlockFx->Run();
    // If the child has turned to another lesson, that one is redrawn instead, as RefreshStatus may
    // have changed its status as well.
    if (isShown())
        _animator->SetState(trainer.status);
    else
        RefreshViews();
    if (!finished)
        co_return;

    co_await Timeline::Delay(_switchDelay);
    // A child who has already turned away is not moved on. The event below goes out in either
    // case.
    if (isShown())
        _switcher->SwitchNext();
    co_await Timeline::Delay(_completeEventDelay);
    _eventBus->Send(UITrainerCompleteBusEvent());
}

// Null when the lesson has more games than the panel has slots. The index must not be negative, as
// only the upper end is checked.
UITrainerGameController* UISelectedTrainerController::Slot(int index) const {
    return index < std::ssize(_trainerGames) ? _trainerGames[size_t(index)].Get() : nullptr;
}

// An empty id finds nothing, which is what GetNextGameController relies on when no game is
// highlighted.
UITrainerGameController* UISelectedTrainerController::FindTrainerGameController(std::string_view gameId) const {
    for (const Ref<UITrainerGameController>& slot : _trainerGames)
        if (!gameId.empty() && slot->GetGameId() == gameId)
            return slot.Get();
    return nullptr;
}

UITrainerGameController* UISelectedTrainerController::GetNextGameController() const {
    if (_runtimeTrainer && !_runtimeTrainer->IsTrainerComplete())
        return Slot(_runtimeTrainer->GetGameIndex());
    // The highlight is the one that the last RefreshViews chose, so it is out of date until the
    // views are refreshed after a change of lesson or stars.
    return FindTrainerGameController(_highlightId);
}

void RegisterSelectedTrainer(Registry& registry) {
    registry.Add<UISelectedTrainerController, UITrainerGameUnlockFx, UISelectedTrainerProgressView,
                 UISelectedTrainerCheckPoint, CurrentTrainerSwitcher, CurrentTrainerSwitcherAnimator>();
}

} // namespace Ruridid
