/*
 * Decides what a tap on a reward does and carries it out. The unpack runner picks another runner
 * by status and type and passes on its result, which tells the card whether to refresh. The
 * installer puts the chosen runners into the container for others to inject.
 */
#include "map/rewards/RewardRunner.h"

#include "data/user/UserProgress.h"
#include "map/MapEvents.h"
#include "map/rewards/BookContentsScenarios.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

RewardRunner* RewardUnpackRunner::ChooseRunner(RewardType type, UserRewardStatus status) const {
    // Status is tested before type, so an unearned reward of any type goes to the locked runner.
    if (status == UserRewardStatus::None)
        return _lockedRunner.Get();
    switch (type) {
        case RewardType::Story: return _unpackStoryRunner.Get();
        case RewardType::AudioTrack: return _unpackAudioTrackRunner.Get();
        case RewardType::Sticker: return _unpackStickerRunner.Get();
        default: return nullptr;
    }
}

Promise<bool> RewardUnpackRunner::Run(RunRewardArgs e) {
    RewardRunner* runner = ChooseRunner(e.reward->type, e.userReward->GetStatus());
    if (!runner)
        co_return false;
    // Held until the chosen runner has finished, as it pairs the opening event with the closing
    // one. Without a runner, neither is sent.
    const Disposable running = _eventBus->SendPair(UIDialogBusEvent{true}, UIDialogBusEvent{false});
    co_return co_await runner->Run(e);
}

Promise<bool> RewardLockedRunner::Run(RunRewardArgs) {
    co_await _flowHint->ShowDialog({_flow, _timer});
    // The record has not changed, so the card needs no refresh.
    co_return false;
}

Promise<bool> RewardMockRunner::Run(RunRewardArgs e) {
    if (e.userReward->IsRewarded()) {
        co_await _messageDialog->ShowDialog({});
        // The record changes only after the message is closed, and is then saved at once.
        e.userReward->Unpack();
        _userProgress->Save();
    }
    co_return true;
}

void RewardRunnerInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_rewardRunner);
    container.BindInstance(*_openBookScenarioRunner);
}

} // namespace Ruridid
