#pragma once

#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"

namespace Ruridid {

/// Finds the reward that the child should open next.
class GameMapNextRewardLookup {
public:
    GameMapNextRewardLookup(const RewardsOrder& rewardsOrder, UserProgressConfig& userProgress)
        : _rewardsOrder(rewardsOrder), _userProgress(userProgress) {}

    /// The first of the order that is earned and not yet opened, or null.
    const RewardOrderData* GetReward() const {
        for (const RewardOrderData& entry : _rewardsOrder.GetRewardOrder()) {
            const UserReward* record = _userProgress.GetUserData().FindReward(entry.reward->id);
            if (record && record->IsRewarded() && !record->IsUnpacked())
                return &entry;
        }
        return nullptr;
    }

private:
    const RewardsOrder& _rewardsOrder;
    UserProgressConfig& _userProgress;
};

} // namespace Ruridid
