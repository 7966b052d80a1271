#pragma once

#include "data/catalogue/RewardsData.h"
#include "data/user/UserProgress.h"

namespace Ruridid {

/// A book's rewards in its order, with null for each that the child has not earned.
inline std::vector<const RewardData*> EarnedRewards(const BookData& book, const RewardsOrder& rewardsOrder,
                                                    UserProgressConfig& userProgress) {
    std::vector<const RewardData*> rewards = book.GetRewards();
    UserRewardBuilder::FilterRewards(rewards, rewardsOrder, userProgress.GetUserData());
    return rewards;
}

/// The chapters as a story scene takes them: an empty id stands for one that is not earned.
inline std::vector<std::string> StoryIds(const std::vector<const RewardData*>& earned) {
    std::vector<std::string> ids;
    for (const RewardData* reward : earned)
        ids.push_back(reward ? reward->id : "");
    return ids;
}

} // namespace Ruridid
