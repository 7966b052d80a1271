/*
 * Works out which reward is unlocked at which star total. Each reward type gets a pool of rewards
 * in hand-out order. The child's earned rewards are taken out of the pools and use up slots, then
 * the slots left over draw from the pools, cheapest first. The result is sorted by stars, which
 * the first and last lookups depend on. Entries point into the RewardsData, which must outlive the
 * order.
 */
#include "data/catalogue/RewardsOrder.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Ruridid {
namespace {

// Creates a pool when the first book of a type turns up. The reward order can only be built once
// all books are in their pools.
std::map<RewardType, RewardsPool> BuildPools(const RewardsData& rewardsData) {
    std::map<RewardType, RewardsPool> pools;
    for (const BookData* book : rewardsData.GetBooks())
        pools.try_emplace(book->type, book->type).first->second.AddBook(*book);
    for (auto& [type, pool] : pools) {
        if (type == RewardType::Story)
            pool.BuildConsistentOrder();
        else
            pool.BuildParallelOrder();
    }
    return pools;
}

} // namespace

void RewardsPool::BuildConsistentOrder() {
    for (const BookData* book : _books)
        _rewardOrder.insert(_rewardOrder.end(), book->GetRewards().begin(), book->GetRewards().end());
}

// Shorter books drop out of later rounds: books with a1, a2, a3 and b1 give a1, b1, a2, a3.
void RewardsPool::BuildParallelOrder() {
    size_t longest = 0;
    for (const BookData* book : _books)
        longest = std::max(longest, book->GetRewards().size());
    for (size_t round = 0; round < longest; ++round)
        for (const BookData* book : _books)
            if (round < book->GetRewards().size())
                _rewardOrder.push_back(book->GetRewards()[round]);
}

void RewardsPool::RemoveReward(std::string_view rewardId) {
    std::erase_if(_rewardOrder, [&](const RewardData* reward) { return reward->id == rewardId; });
}

const RewardData* RewardsPool::PopFirst() {
    if (_rewardOrder.empty())
        return nullptr;
    const RewardData* first = _rewardOrder.front();
    _rewardOrder.pop_front();
    return first;
}

RewardsOrder::RewardsOrder(const RewardsData& rewardsData, std::span<const EarnedReward> userRewards) {
    std::map<RewardType, RewardsPool> pools = BuildPools(rewardsData);
    std::vector<RewardOrderInfo> openSlots = rewardsData.GetRewardOrder();
    // With the slots sorted by price, the first slot found for a type is its cheapest. With story
    // slots at 10 and 20, a story earned at 5 uses up the 10, and the next story costs 20.
    std::ranges::stable_sort(openSlots, {}, &RewardOrderInfo::stars);

    for (const EarnedReward& record : userRewards) {
        // Earned rewards must leave the pools before any slot draws from them, or a reward could
        // be handed out twice.
        for (auto& [type, pool] : pools)
            pool.RemoveReward(record.id);
        const RewardData& reward = rewardsData.GetRewardById(record.id);
        if (const auto slot = std::ranges::find(openSlots, reward.type, &RewardOrderInfo::type);
            slot != openSlots.end())
            openSlots.erase(slot);
        if (record.hasStatus && &reward != &RewardData::Empty())
            _rewardOrder.push_back({&reward, record.stars});
    }

    for (size_t i = 0; i < openSlots.size(); ++i) {
        const RewardOrderInfo& slot = openSlots[i];
        // A type without books gets a new, empty pool here, so its slot ends in the warning. The
        // index logged there counts the sorted open slots, not the table rows.
        if (const RewardData* reward = pools.try_emplace(slot.type, slot.type).first->second.PopFirst())
            _rewardOrder.push_back({reward, slot.stars});
        else
            Log::Warning("unable to locate reward {0}:{1}", i, slot.originTypeName);
    }
    // Earned entries were appended first, at their own prices: one earned at 30 moves behind open
    // slots at 10 and 20. At equal prices the stable sort keeps the earned one in front.
    std::ranges::stable_sort(_rewardOrder, {}, &RewardOrderData::stars);
}

const RewardOrderData* RewardsOrder::GetFirstReward() const {
    return _rewardOrder.empty() ? nullptr : &_rewardOrder.front();
}

int RewardsOrder::GetMaxStars() const {
    return _rewardOrder.empty() ? 0 : _rewardOrder.back().stars;
}

const RewardOrderData* RewardsOrder::FindReward(std::string_view rewardId) const {
    for (const RewardOrderData& entry : _rewardOrder)
        if (entry.reward->id == rewardId)
            return &entry;
    return nullptr;
}

std::vector<const RewardOrderData*> RewardsOrder::GetRewards(RangeInteger starsRange) const {
    std::vector<const RewardOrderData*> entries;
    for (const RewardOrderData& entry : _rewardOrder)
        if (starsRange.IsInRange(entry.stars))
            entries.push_back(&entry);
    return entries;
}

} // namespace Ruridid
