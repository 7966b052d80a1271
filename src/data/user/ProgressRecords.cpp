/*
 * Updates the progress records of games and rewards. Normal changes to a count leave its applied
 * part alone, so the difference is what the map has yet to show; Apply then closes that gap.
 */
#include "data/user/ProgressRecords.h"

#include <cstdint>
#include <limits>

namespace Ruridid {

// At the largest int, adding 1 leaves the count unchanged; the sum is made in 64 bits so that it
// cannot overflow.
void GameProgress::IncrementCompleteCount(int value, const DateTime& time) {
    if (_firstCompleteTime.IsEmpty())
        _firstCompleteTime = time;
    // A save may hold any number, the largest included.
    if (int64_t{_completeCount.GetValue()} + value <= std::numeric_limits<int>::max())
        _completeCount = _completeCount + value;
}

void GameProgress::IncrementStarsCount(int value, int limit, const DateTime& time) {
    // With a limit of 3, going from 1 to 2 renews the time, from 2 to 3 does not.
    _starsCount.SetValue(std::min(_starsCount.GetValue() + value, limit));
    if (_starsCount.GetValue() < limit)
        _lastStarTime = time;
}

void GameProgress::ImproveStarsQuality(int value, const DateTime& time) {
    if (value <= _starsCount.GetValue())
        return;
    _starsCount.SetValue(value);
    _lastStarTime = time;
}

void GameProgress::Apply() {
    ApplyCompleteCount();
    ApplyStars();
}

void GameProgress::DebugSetComplete(bool complete, const DateTime& time) {
    _firstCompleteTime = complete ? DateTimeProxy(time) : DateTimeProxy();
    // Sets both parts alike, so the map has nothing new to show.
    _completeCount = ApplyInt(complete ? 1 : 0);
}

void GameProgress::DebugSetStarsCount(int value, const DateTime& time) {
    _lastStarTime = time;
    _starsCount = ApplyInt(value);
}

void UserReward::ApplyRewarded(int stars) {
    if (IsRewarded())
        return;
    _starsCount = stars;
    _status = UserRewardStatus::Rewarded;
}

void UserReward::Advance(UserRewardStatus status) {
    // Steps may be skipped: Complete takes Rewarded straight to Completed, while Own on an
    // Unpacked reward does nothing.
    if (IsRewarded() && !PassStatus(status))
        _status = status;
}

} // namespace Ruridid
