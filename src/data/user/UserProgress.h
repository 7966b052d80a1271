#pragma once

#include "data/storage/TovuUserModel.h"
#include "data/user/ProgressRecords.h"
#include "data/user/RecordList.h"
#include "shell/RunArgs.h"

#include <span>

namespace Ruridid {

class GamesDataConfig;
struct RewardData;
struct RewardOrderData;
class RewardsData;
class RewardsOrder;

/// Which total of stars is meant: all that are earned, those flown to the progress bar, or those the bar has shown.
enum class StarsType { None, Rewarded, Applied, Owned };
BOOST_DESCRIBE_ENUM(StarsType, None, Rewarded, Applied, Owned)

/// What the child has played, earned and been taught. Nothing here saves. The records that it hands out stay valid
/// as long as it does, also across a reload.
class UserProgress {
public:
    GameProgress* FindGame(std::string_view gameId) const { return _games.Find(gameId); }
    GameProgress& GetOrAddGame(const std::string& gameId) { return _games.GetOrAdd(gameId); }
    UserTrainer& GetOrAddTrainer(const std::string& trainerId) { return _trainers.GetOrAdd(trainerId); }

    /// The games whose completion the map has shown.
    int GetPlayedGamesAndTrainersCount() const;
    /// The lessons that have been unlocked.
    int GetCompletedTrainersCount() const;
    int GetTrainersAmount() const { return int(_trainers.size()); }

    ContentIndex& GetOrAddContentIndex(const std::string& id) { return _contentIndices.GetOrAdd(id); }
    void ApplyContentIndex(const ContentIndex& value) {
        GetOrAddContentIndex(value.GetId()).SetIndex(value.GetIndex());
    }

    UserTutorial* FindTutorial(std::string_view id) const { return _tutorials.Find(id); }
    UserTutorial& GetOrAddTutorial(const std::string& id) { return _tutorials.GetOrAdd(id); }
    bool IsTutorialComplete(std::string_view id) const;
    std::vector<UserTutorial*> GetTutorials() const { return _tutorials.All(); }

    UserReward* FindReward(std::string_view rewardId) const { return _rewards.Find(rewardId); }
    UserReward& GetOrAddReward(const RewardOrderData& entry);
    bool IsRewarded(std::string_view rewardId) const;
    std::vector<UserReward*> GetRewards() const { return _rewards.All(); }
    std::vector<UserReward*> GetRewardedRewards() const;
    std::vector<UserReward*> GetUnpackedRewards() const;
    /// Those earned and not yet opened.
    std::vector<UserReward*> GetNewRewards() const;
    /// Earns every reward of the order whose price the stars have reached.
    void ApplyRewards(const RewardsOrder& order);
    void OwnRewards();

    /// The stars of all games and the bonus stars.
    int GetRewardedStars() const;
    int GetStars(StarsType type) const;
    void ApplyStars() { _appliedStars = GetRewardedStars(); }
    void OwnStars() { _ownedStars = GetRewardedStars(); }
    void AddBonusStars(int count);
    void DebugResetStars() { _appliedStars = _ownedStars = _bonusStarsCount = 0; }

private:
    RecordList<UserTrainer> _trainers;
    RecordList<GameProgress> _games;
    RecordList<UserReward> _rewards;
    RecordList<ContentIndex> _contentIndices;
    RecordList<UserTutorial> _tutorials;
    int _appliedStars = 0;
    int _ownedStars = 0;
    int _bonusStarsCount = 0;

    BOOST_DESCRIBE_CLASS(UserProgress, (), (), (),
                         (_trainers, _games, _rewards, _contentIndices, _tutorials, _appliedStars, _ownedStars,
                          _bonusStarsCount))
};

/// The stored progress. Every operation that changes it saves it.
class UserProgressConfig : public TovuUserModel<UserProgress> {
public:
    Event<> bonusStarsAdded;

    /// A lesson game keeps its best quality as its stars; in free play each completion adds one, up to the game's
    /// limit.
    void CompleteGame(const std::string& id, MinigameCompleteQuality quality, const ContentIndex& contentIndex,
                      const DateTime& time);
    void CompleteTutorial(const std::string& id);
    void ApplyStars();
    void OwnStars();
    void AddBonusStars(int count);
    void ApplyRewards(const RewardsOrder& order);
    void OwnRewards();
    /// Does nothing for an unknown reward or one that has been opened.
    void Unpack(std::string_view rewardId);

    /// The stored position, of which a run takes a clone. A record that this adds is not saved.
    ContentIndex& GetContentIndex(const std::string& id) { return GetUserData().GetOrAddContentIndex(id); }

    /// The child's progress is what must survive a damaged store.
    bool KeepsLastGoodCopy() const override { return true; }

private:
    Ref<GamesDataConfig> _gamesDataConfig;

    BOOST_DESCRIBE_CLASS(UserProgressConfig, (TovuUserModelBase), (), (), (_gamesDataConfig))
};

/// Joins rewards of the catalogue with the child's records of them.
namespace UserRewardBuilder {

/// The order in which this child gets the rewards of the catalogue, given those already earned.
RewardsOrder BuildOrder(const RewardsData& rewardsData, const UserProgress& userProgress);

/// The child's record, added if need be; null for a reward that the order does not hold.
UserReward* Build(const std::string& rewardId, const RewardsOrder& rewardsOrder, UserProgress& userProgress);
/// Replaces each reward that has not been earned with null.
void FilterRewards(std::span<const RewardData*> rewards, const RewardsOrder& rewardsOrder, UserProgress& userProgress);

} // namespace UserRewardBuilder

} // namespace Ruridid
