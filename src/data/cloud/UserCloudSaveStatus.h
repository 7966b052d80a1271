#pragma once

#include "core/util/TimeProxy.h"
#include "data/storage/TovuUserModel.h"

namespace Ruridid {

/// When the local data was last saved to the cloud or taken from it, and when the app last ran.
class UserCloudSaveStatus {
public:
    DateTime GetLastRunTime() const { return _lastRunTime.Value(); }
    void SetLastRunTime(const DateTime& time) { _lastRunTime = time; }
    DateTime GetSaveTime() const { return _saveTime.Value(); }
    void SetSaveTime(const DateTime& time) { _saveTime = time; }

    /// 1 when this was saved at a later instant than the other, -1 at an earlier one, else 0.
    int CompareTo(const UserCloudSaveStatus& other) const {
        const auto order = GetSaveTime().ToUtc() <=> other.GetSaveTime().ToUtc();
        return order > 0 ? 1 : order < 0 ? -1 : 0;
    }

private:
    DateTimeProxy _lastRunTime;
    DateTimeProxy _saveTime;

    BOOST_DESCRIBE_CLASS(UserCloudSaveStatus, (), (), (), (_lastRunTime, _saveTime))
};

class UserCloudSaveConfig : public TovuUserModel<UserCloudSaveStatus> {
public:
    void SetLastRunTime(const DateTime& time) { Change(&UserCloudSaveStatus::SetLastRunTime, time); }
    void SetSaveTime(const DateTime& time) { Change(&UserCloudSaveStatus::SetSaveTime, time); }

private:
    BOOST_DESCRIBE_CLASS(UserCloudSaveConfig, (TovuUserModelBase), (), (), ())
};

} // namespace Ruridid
