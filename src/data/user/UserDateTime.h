#pragma once

#include "core/async/Promise.h"
#include "core/util/TimeProxy.h"
#include "data/storage/TovuUserModel.h"

namespace Ruridid {

/// When the app was first started, and how far the development tools have moved its clock.
class UserDateTime {
public:
    DateTime GetStartTime() const { return _startTime.Value(); }
    void SetStartTime(const DateTime& time) { _startTime = time; }
    bool IsStartTimeEmpty() const { return _startTime.IsEmpty(); }
    TimeSpan GetOffset() const { return _offset.Value(); }
    void SetOffset(TimeSpan offset) { _offset = offset; }

private:
    DateTimeProxy _startTime;
    TimeSpanProxy _offset;

    BOOST_DESCRIBE_CLASS(UserDateTime, (), (), (), (_startTime, _offset))
};

class UserDateTimeConfig : public TovuUserModel<UserDateTime> {
public:
    void AddOffset(TimeSpan offset) { Change(&UserDateTime::SetOffset, GetUserData().GetOffset() + offset); }
    void ResetOffset() { Change(&UserDateTime::SetOffset, TimeSpan()); }

private:
    BOOST_DESCRIBE_CLASS(UserDateTimeConfig, (TovuUserModelBase), (), (), ())
};

/// The game clock, from which everything that depends on dates takes the time.
class DateTimeService : public Tracked {
public:
    explicit DateTimeService(UserDateTimeConfig& dateTimeConfig) : _dateTimeConfig(dateTimeConfig) {}

    /// The device's local time plus the stored offset, which is read afresh.
    DateTime GetTime() const;
    /// The whole 24-hour periods since the first start.
    int GetCurrentPlayDay() const;

    // The clock follows the device alone, so there is nothing to synchronise with.
    bool IsSynchronized() const { return true; }
    Promise<> Sync();

private:
    Ref<UserDateTimeConfig> _dateTimeConfig;
};

} // namespace Ruridid
