#pragma once

#include "core/util/Range.h"
#include "data/catalogue/RewardsData.h"

#include <span>

namespace Ruridid {

/// A reward and the star total at which it unlocks.
struct RewardOrderData {
    /// Never null.
    const RewardData* reward = nullptr;
    int stars = 0;
};

/// What the order needs to know of one of the child's reward records.
struct EarnedReward {
    std::string id;
    /// The price at which it was earned.
    int stars = 0;
    /// False for a record without a status, which uses up a slot but gets no place in the order.
    bool hasStatus = true;
};

/// The rewards of one type that are still to be handed out, in the order in which they will be.
class RewardsPool {
public:
    explicit RewardsPool(RewardType rewardType) : _rewardType(rewardType) {}

    RewardType GetRewardType() const { return _rewardType; }
    void AddBook(const BookData& book) { _books.push_back(&book); }
    /// Book after book.
    void BuildConsistentOrder();
    /// The first rewards of all books, then the second ones, and so on.
    void BuildParallelOrder();
    void RemoveReward(std::string_view rewardId);
    /// Null when none is left.
    const RewardData* PopFirst();

private:
    RewardType _rewardType;
    std::vector<const BookData*> _books;
    std::deque<const RewardData*> _rewardOrder;
};

/// Every reward that the child has or can get, by price. An earned reward keeps the price at which it was earned and
/// uses up the cheapest slot of its type, so the tables can change without taking anything away. A record whose reward
/// has left the catalogue gets no entry.
class RewardsOrder : public Tracked {
public:
    RewardsOrder(const RewardsData& rewardsData, std::span<const EarnedReward> userRewards);

    const std::vector<RewardOrderData>& GetRewardOrder() const { return _rewardOrder; }
    /// Null when the order is empty.
    const RewardOrderData* GetFirstReward() const;
    int GetMaxStars() const;
    /// Null when the reward is not in the order.
    const RewardOrderData* FindReward(std::string_view rewardId) const;
    /// The entries whose price lies in the range, both ends included.
    std::vector<const RewardOrderData*> GetRewards(RangeInteger starsRange) const;

private:
    std::vector<RewardOrderData> _rewardOrder;
};

} // namespace Ruridid
