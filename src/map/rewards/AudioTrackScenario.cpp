/*
 * Waits for one tap, records the track as complete in the user's progress, and then loads the map
 * with the rewards navigation.
 */
#include "map/rewards/AudioTrackScenario.h"

#include "core/async/UiAwaiting.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

Promise<> AudioTrackScenario::RunScenario() {
    co_await WaitClickAsync(_button);
    // A track that the rewards order does not hold changes nothing and causes no save; the
    // scenario still finishes.
    if (const RewardOrderData* entry = _rewardsOrder->FindReward(Args().GetAudioTrackId())) {
        _userProgress->GetUserData().GetOrAddReward(*entry).Complete();
        _userProgress->Save();
    }
}

void AudioTrackScenarioRunner::Exit() {
    _scenesLoader->LoadGameMap(GetMapArgs());
}

RunGameMapArgs AudioTrackScenarioRunner::GetMapArgs() const {
    return RunGameMapArgs(_rewardsStarsNavigationBuilder->Build(), "");
}

} // namespace Ruridid
