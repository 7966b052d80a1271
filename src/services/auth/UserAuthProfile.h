#pragma once

#include "data/storage/TovuUserModel.h"

namespace Ruridid {

/// An account without its credentials, which can be written as "provider:id".
class UserAuthProfile {
public:
    UserAuthProfile() = default;
    UserAuthProfile(std::string_view provider, std::string_view id) : _provider(provider), _id(id) {}

    /// A text without a colon is all id.
    static UserAuthProfile Parse(std::string_view userIdWithProvider) {
        const size_t colon = userIdWithProvider.find(':');
        if (colon == std::string_view::npos)
            return {"", userIdWithProvider};
        return {userIdWithProvider.substr(0, colon), userIdWithProvider.substr(colon + 1)};
    }

    const std::string& GetProvider() const { return _provider; }
    const std::string& GetId() const { return _id; }
    std::string FormatWithProvider() const { return _provider + ":" + _id; }

private:
    std::string _provider;
    std::string _id;

    BOOST_DESCRIBE_CLASS(UserAuthProfile, (), (), (), (_provider, _id))
};

class UserAuthProfileConfig : public TovuUserModel<UserAuthProfile> {
public:
    const UserAuthProfile& GetProfile() {
        Load();
        return GetUserData();
    }

    void SetProfile(const UserAuthProfile& profile) {
        GetUserData() = profile;
        Save();
    }

private:
    BOOST_DESCRIBE_CLASS(UserAuthProfileConfig, (TovuUserModelBase), (), (), ())
};

} // namespace Ruridid
