/*
 * Runs an album visit through bus events: loading and running are announced with the run's
 * arguments, and an exit event completes the promise that the run awaits. Meanwhile the runner
 * records completed stickers, and its result handler returns to the map page picked at the start.
 */
#include "map/stickers/StickerBookScenario.h"

namespace Ruridid {

void StickerBookScenario::OnCreate() {
    _eventBus->Subscribe<StickersExitBusEvent>(
        Bind(this, [this](const StickersExitBusEvent&) { SafeCompleteAndNull(_exitSource); }));
}

Promise<> StickerBookScenario::LoadAsync() {
    co_await Scenario::LoadAsync();
    _eventBus->Send(StickersLoadBusEvent{Args()});
}

Promise<> StickerBookScenario::RunScenario() {
    // The promise must exist before the run event goes out, or an exit sent in answer would find
    // nothing to complete.
    const Promise<> exit = _exitSource.emplace().promise;
    _eventBus->Send(StickersRunBusEvent{Args()});
    co_await exit;
}

void StickerBookScenarioRunner::OnInit(const StickerBookRunArgs& args) {
    // Either a forced or a focused sticker selects the stars' page.
    const bool isFromShelf = args.GetForceSticker().empty() && args.GetFocusSticker().empty();
    _actualNavigationBuilder = *(isFromShelf ? _rewardsStickersNavigationBuilder : _rewardsStarsNavigationBuilder);
    _eventBus->Subscribe(this, &StickerBookScenarioRunner::OnComplete);
}

void StickerBookScenarioRunner::OnComplete(const StickersCompleteBusEvent& event) {
    // An unknown id throws before progress is touched or saved.
    const RewardOrderData* entry = _rewardsOrder->FindReward(event.stickerId);
    if (!entry)
        throw ContentError(Format("The sticker '{0}' is not among the rewards", event.stickerId));
    _userProgress->GetUserData().GetOrAddReward(*entry).Complete();
    _userProgress->Save();
}

void StickerBookScenarioRunner::OnResult() {
    _eventBus->UnSubscribe(this, &StickerBookScenarioRunner::OnComplete);
    Exit();
}

void LeaveStickersButton::OnCreate() {
    _button->click += Bind(this, [this] { _eventBus->Send(StickersExitBusEvent()); });
}

void ReturnOnGameMapButton::OnCreate() {
    _button->click += Bind(this, [this] { _scenesSwitcher->LoadGameMap({}); });
}

} // namespace Ruridid
