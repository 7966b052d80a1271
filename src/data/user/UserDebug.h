/*
 * Holds a debug flag and a rewards status as one stored record, whose config flips the flag
 * through Change.
 */
#pragma once

#include "data/storage/TovuUserModel.h"

namespace Ruridid {

/// The switches of the development tools.
class UserDebug {
public:
    int GetRewardsStatus() const { return _rewardsStatus; }
    void SetRewardsStatus(int status) { _rewardsStatus = status; }
    bool IsDebug() const { return _isDebug; }
    void SetDebug(bool isDebug) { _isDebug = isDebug; }

private:
    int _rewardsStatus = 2;
    bool _isDebug = false;

    BOOST_DESCRIBE_CLASS(UserDebug, (), (), (), (_rewardsStatus, _isDebug))
};

class UserDebugConfig : public TovuUserModel<UserDebug> {
public:
    // Passes the opposite of the current flag, so two calls in a row restore the first value.
    void SwitchDebug() { Change(&UserDebug::SetDebug, !GetUserData().IsDebug()); }

private:
    BOOST_DESCRIBE_CLASS(UserDebugConfig, (TovuUserModelBase), (), (), ())
};

} // namespace Ruridid
