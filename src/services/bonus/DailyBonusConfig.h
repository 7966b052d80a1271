#pragma once

#include "core/util/TimeProxy.h"
#include "data/storage/TovuUserModel.h"

namespace Ruridid {

/// How far the child has come along the row of bonus days.
class DailyBonusData {
public:
    /// The index of the next day to give.
    int GetCurrentRewardDay() const { return _currentRewardDay; }
    void SetCurrentRewardDay(int day) { _currentRewardDay = day; }
    /// The game time from which the next bonus may be shown.
    DateTime GetExpireDate() const { return _expireDate.Value(); }
    void SetExpireDate(const DateTime& date) { _expireDate = date; }
    bool FirstShow() const { return _firstShow; }
    void SetFirstShow(bool firstShow) { _firstShow = firstShow; }
    bool AllBonusesTaken() const { return _allBonusesTaken; }
    void SetAllBonusesTaken(bool taken) { _allBonusesTaken = taken; }

private:
    int _currentRewardDay = 0;
    DateTimeProxy _expireDate;
    bool _firstShow = true;
    bool _allBonusesTaken = false;

    BOOST_DESCRIBE_CLASS(DailyBonusData, (), (), (), (_currentRewardDay, _expireDate, _firstShow, _allBonusesTaken))
};

/// The stars of each bonus day, and the stored record of those taken.
class DailyBonusConfig : public TovuUserModel<DailyBonusData> {
public:
    const std::vector<int>& GetStarsPerDay() const { return _starsPerDay; }
    int GetGamesPlayedToUnlock() const { return _gamesPlayedToUnlock; }
    int GetCurrentRewardDay() const { return GetUserData().GetCurrentRewardDay(); }
    bool FirstShow() const { return GetUserData().FirstShow(); }
    /// Also true for a stored day that the row does not have, as after it has been shortened.
    bool AllBonusesTaken() const {
        return GetUserData().AllBonusesTaken() || size_t(GetCurrentRewardDay()) >= _starsPerDay.size();
    }

    bool CheckCurrentDate(const DateTime& time) const { return time >= GetUserData().GetExpireDate(); }

    /// Records a bonus as given at that time; the next can come from the following midnight.
    void ChangeDay(const DateTime& time) {
        DailyBonusData& data = GetUserData();
        data.SetCurrentRewardDay(data.GetCurrentRewardDay() + 1);
        data.SetAllBonusesTaken(AllBonusesTaken());
        data.SetFirstShow(false);
        data.SetExpireDate(time.Date().AddDays(1));
        Save();
    }

private:
    std::vector<int> _starsPerDay;
    int _gamesPlayedToUnlock = 2;

    BOOST_DESCRIBE_CLASS(DailyBonusConfig, (TovuUserModelBase), (), (), (_starsPerDay, _gamesPlayedToUnlock))
};

} // namespace Ruridid
