#pragma once

#include "core/util/TimeProxy.h"

#include <boost/describe.hpp>

#include <string>

namespace Ruridid {

/// A count together with how much of it the map has already shown.
class ApplyInt {
public:
    ApplyInt() = default;
    explicit ApplyInt(int value) : ApplyInt(value, value) {}
    ApplyInt(int value, int appliedValue) : _value(value), _appliedValue(appliedValue) {}

    int GetValue() const { return _value; }
    void SetValue(int value) { _value = value; }
    int GetAppliedValue() const { return _appliedValue; }
    int GetDirtyCount() const { return _value - _appliedValue; }

    [[nodiscard]] ApplyInt Apply() const { return ApplyInt(_value); }
    ApplyInt operator+(int count) const { return {_value + count, _appliedValue}; }
    bool operator==(const ApplyInt&) const = default;

private:
    int _value = 0;
    int _appliedValue = 0;

    BOOST_DESCRIBE_CLASS(ApplyInt, (), (), (), (_value, _appliedValue))
};

/// How often one game has been completed, and the stars that it has given.
class GameProgress {
public:
    GameProgress() = default;
    explicit GameProgress(std::string id) : _id(std::move(id)) {}

    const std::string& GetId() const { return _id; }
    const DateTimeProxy& GetFirstCompleteTime() const { return _firstCompleteTime; }
    const DateTimeProxy& GetLastStarTime() const { return _lastStarTime; }
    ApplyInt GetCompleteCount() const { return _completeCount; }
    ApplyInt GetStarsCount() const { return _starsCount; }

    void IncrementCompleteCount(int value, const DateTime& time);
    bool CanIncrementStarsCount(int value, int limit) const { return _starsCount.GetValue() <= limit - value; }
    /// Stops at the limit. Only a count that stays below it renews the time of the last star.
    void IncrementStarsCount(int value, int limit, const DateTime& time);
    /// Keeps the better of the present stars and `value`.
    void ImproveStarsQuality(int value, const DateTime& time);

    void ApplyCompleteCount() { _completeCount = _completeCount.Apply(); }
    void ApplyStars() { _starsCount = _starsCount.Apply(); }
    void Apply();

    void DebugSetComplete(bool complete, const DateTime& time);
    void DebugSetStarsCount(int value, const DateTime& time);

private:
    std::string _id;
    DateTimeProxy _firstCompleteTime;
    DateTimeProxy _lastStarTime;
    ApplyInt _completeCount;
    ApplyInt _starsCount;

    BOOST_DESCRIBE_CLASS(GameProgress, (), (), (),
                         (_id, _firstCompleteTime, _lastStarTime, _completeCount, _starsCount))
};

/// When a lesson was unlocked; the time is empty while it is locked.
class UserTrainer {
public:
    UserTrainer() = default;
    explicit UserTrainer(std::string id) : _id(std::move(id)) {}

    const std::string& GetId() const { return _id; }
    const DateTimeProxy& GetUnlockTime() const { return _unlockTime; }
    void SetUnlockTime(const DateTimeProxy& time) { _unlockTime = time; }

private:
    std::string _id;
    DateTimeProxy _unlockTime;

    BOOST_DESCRIBE_CLASS(UserTrainer, (), (), (), (_id, _unlockTime))
};

/// A reward is earned, then shown on the map, then opened, then played to its end.
enum class UserRewardStatus { None, Rewarded, Owned, Unpacked, Completed };
BOOST_DESCRIBE_ENUM(UserRewardStatus, None, Rewarded, Owned, Unpacked, Completed)

/// How far the child has come with one reward, and the star price at which it was earned.
class UserReward {
public:
    UserReward() = default;
    explicit UserReward(std::string id, int starsCount = 0) : _id(std::move(id)), _starsCount(starsCount) {}

    const std::string& GetId() const { return _id; }
    int GetStarsCount() const { return _starsCount; }
    UserRewardStatus GetStatus() const { return _status; }
    void SetStatus(UserRewardStatus status) { _status = status; }

    bool PassStatus(UserRewardStatus status) const { return _status >= status; }
    bool IsRewarded() const { return PassStatus(UserRewardStatus::Rewarded); }
    bool IsUnpacked() const { return PassStatus(UserRewardStatus::Unpacked); }

    void ApplyStars(int stars) { _starsCount = stars; }
    /// Earns the reward at that price, unless it has been earned.
    void ApplyRewarded(int stars);

    // These move an earned reward forward, never back.
    void Own() { Advance(UserRewardStatus::Owned); }
    void Unpack() { Advance(UserRewardStatus::Unpacked); }
    void Complete() { Advance(UserRewardStatus::Completed); }

private:
    void Advance(UserRewardStatus status);

    std::string _id;
    int _starsCount = 0;
    UserRewardStatus _status = UserRewardStatus::None;

    BOOST_DESCRIBE_CLASS(UserReward, (), (), (), (_id, _starsCount, _status))
};

class UserTutorial {
public:
    UserTutorial() = default;
    explicit UserTutorial(std::string id) : _id(std::move(id)) {}

    const std::string& GetId() const { return _id; }
    bool IsComplete() const { return _complete; }
    void SetComplete(bool complete) { _complete = complete; }

private:
    std::string _id;
    bool _complete = false;

    BOOST_DESCRIBE_CLASS(UserTutorial, (), (), (), (_id, _complete))
};

} // namespace Ruridid
