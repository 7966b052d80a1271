/*
 * Counts and changes the child's records, and links them to the reward order of the catalogue.
 * UserProgress works in memory, while UserProgressConfig wraps its changes and saves them. The
 * rewarded total of stars is summed afresh from the games and the bonus on each request; the
 * applied and owned totals are copies of it taken by ApplyStars and OwnStars, so they lag behind
 * until those are called. UserRewardBuilder matches order entries to records by reward id.
 */
#include "data/user/UserProgress.h"

#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/RewardsOrder.h"
#include "engine/base/Errors.h"

#include <limits>

namespace Ruridid {
namespace {

// The vector is taken by value, so filtering shortens a copy and leaves the stored list alone.
// std::invoke lets the condition be a member function as well as a callable.
std::vector<UserReward*> Where(std::vector<UserReward*> rewards, auto condition) {
    std::erase_if(rewards, [&](const UserReward* reward) { return !std::invoke(condition, *reward); });
    return rewards;
}

} // namespace

int UserProgress::GetPlayedGamesAndTrainersCount() const {
    return int(std::ranges::count_if(
        _games.All(), [](const GameProgress* game) { return game->GetCompleteCount().GetAppliedValue() > 0; }));
}

int UserProgress::GetCompletedTrainersCount() const {
    return int(std::ranges::count_if(_trainers.All(),
                                     [](const UserTrainer* trainer) { return !trainer->GetUnlockTime().IsEmpty(); }));
}

bool UserProgress::IsTutorialComplete(std::string_view id) const {
    const UserTutorial* tutorial = FindTutorial(id);
    return tutorial && tutorial->IsComplete();
}

// The price is used only to construct a missing record; GetOrAdd returns an existing one
// unchanged.
UserReward& UserProgress::GetOrAddReward(const RewardOrderData& entry) {
    return _rewards.GetOrAdd(entry.reward->id, entry.stars);
}

bool UserProgress::IsRewarded(std::string_view rewardId) const {
    const UserReward* reward = FindReward(rewardId);
    return reward && reward->IsRewarded();
}

std::vector<UserReward*> UserProgress::GetRewardedRewards() const {
    return Where(GetRewards(), &UserReward::IsRewarded);
}

std::vector<UserReward*> UserProgress::GetUnpackedRewards() const {
    return Where(GetRewards(), &UserReward::IsUnpacked);
}

std::vector<UserReward*> UserProgress::GetNewRewards() const {
    return Where(GetRewardedRewards(), std::not_fn(&UserReward::IsUnpacked));
}

// The total is read once, before any reward is touched. With 10 stars, entries priced 5 and 10 are
// earned and one priced 12 is passed over without getting a record.
void UserProgress::ApplyRewards(const RewardsOrder& order) {
    const int stars = GetRewardedStars();
    for (const RewardOrderData& entry : order.GetRewardOrder())
        if (stars >= entry.stars)
            GetOrAddReward(entry).ApplyRewarded(entry.stars);
}

void UserProgress::OwnRewards() {
    for (UserReward* reward : _rewards.All())
        reward->Own();
}

// The sum is kept in 64 bits and clamped at the end, so a large total stops at the limits of int
// instead of wrapping.
int UserProgress::GetRewardedStars() const {
    int64_t stars = _bonusStarsCount;
    for (const GameProgress* game : _games.All())
        stars += game->GetStarsCount().GetValue();
    return int(std::clamp<int64_t>(stars, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void UserProgress::AddBonusStars(int count) {
    using Limits = std::numeric_limits<int>;
    // Widening before the addition avoids signed overflow: adding 1 to 2147483647 leaves
    // 2147483647. A negative count lowers the bonus.
    _bonusStarsCount = int(std::clamp<int64_t>(int64_t(_bonusStarsCount) + count, Limits::min(), Limits::max()));
}

int UserProgress::GetStars(StarsType type) const {
    switch (type) {
        case StarsType::None: return 0;
        case StarsType::Rewarded: return GetRewardedStars();
        case StarsType::Applied: return _appliedStars;
        case StarsType::Owned: return _ownedStars;
    }
    // Reached only by a value outside the enumeration, since each named type returns above.
    throw ArgumentOutOfRangeError("type");
}

void UserProgressConfig::CompleteGame(const std::string& id, MinigameCompleteQuality quality,
                                      const ContentIndex& contentIndex, const DateTime& time) {
    const MinigameData& game = _gamesDataConfig->GetGamesData().GameById(id);
    GameProgress& progress = GetUserData().GetOrAddGame(id);
    // The completion is counted whatever the mode and however many stars the game already has;
    // only the stars depend on those.
    progress.IncrementCompleteCount(1, time);
    if (game.category->mode == MinigameMode::Trainer)
        progress.ImproveStarsQuality(int(quality), time);
    else if (progress.CanIncrementStarsCount(1, game.starsLimit))
        progress.IncrementStarsCount(1, game.starsLimit, time);
    // Stores the position that the run ended with under the id that the index carries, not under
    // the game's id.
    GetUserData().ApplyContentIndex(contentIndex);
    Save();
}

void UserProgressConfig::CompleteTutorial(const std::string& id) {
    GetUserData().GetOrAddTutorial(id).SetComplete(true);
    Save();
}

void UserProgressConfig::ApplyStars() {
    Change(&UserProgress::ApplyStars);
}

void UserProgressConfig::OwnStars() {
    Change(&UserProgress::OwnStars);
}

void UserProgressConfig::AddBonusStars(int count) {
    GetUserData().AddBonusStars(count);
    // Listeners see the new count, but run before it is saved.
    bonusStarsAdded();
    Save();
}

void UserProgressConfig::ApplyRewards(const RewardsOrder& order) {
    Change(&UserProgress::ApplyRewards, order);
}

void UserProgressConfig::OwnRewards() {
    Change(&UserProgress::OwnRewards);
}

void UserProgressConfig::Unpack(std::string_view rewardId) {
    // An empty id is treated like an unknown one, without a search.
    UserReward* reward = rewardId.empty() ? nullptr : GetUserData().FindReward(rewardId);
    if (!reward || reward->IsUnpacked())
        return;
    reward->Unpack();
    Save();
}

RewardsOrder UserRewardBuilder::BuildOrder(const RewardsData& rewardsData, const UserProgress& userProgress) {
    // Only records already earned are handed over, each with its own stars count, in the order in
    // which they are stored.
    std::vector<EarnedReward> earned;
    for (const UserReward* reward : userProgress.GetRewardedRewards())
        earned.push_back({reward->GetId(), reward->GetStarsCount()});
    return RewardsOrder(rewardsData, earned);
}

UserReward* UserRewardBuilder::Build(const std::string& rewardId, const RewardsOrder& rewardsOrder,
                                     UserProgress& userProgress) {
    // The order is asked first, so an id that it lacks never creates a record.
    const RewardOrderData* entry = rewardsOrder.FindReward(rewardId);
    return entry ? &userProgress.GetOrAddReward(*entry) : nullptr;
}

void UserRewardBuilder::FilterRewards(std::span<const RewardData*> rewards, const RewardsOrder& rewardsOrder,
                                      UserProgress& userProgress) {
    // The loop variable is a reference to the pointer, so setting it to null changes the caller's
    // array. Its length and positions stay the same, and entries that were null remain so.
    for (const RewardData*& reward : rewards) {
        // Build may add a record for a reward of the order, so filtering can change the progress
        // in memory; it does not save it.
        const UserReward* record = reward ? Build(reward->id, rewardsOrder, userProgress) : nullptr;
        if (!record || !record->IsRewarded())
            reward = nullptr;
    }
}

} // namespace Ruridid
