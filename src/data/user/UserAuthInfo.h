#pragma once

#include "data/storage/TovuUserModel.h"

namespace Ruridid {

/// The account that the parent has signed in with.
class UserAuthInfo {
public:
    UserAuthInfo() = default;
    UserAuthInfo(std::string provider, std::string id, std::string oathToken, std::string email)
        : _provider(std::move(provider)),
          _id(std::move(id)),
          _oathToken(std::move(oathToken)),
          _email(std::move(email)) {}

    /// Nobody is signed in.
    static UserAuthInfo Empty() { return {}; }

    const std::string& GetProvider() const { return _provider; }
    const std::string& GetId() const { return _id; }
    const std::string& GetOathToken() const { return _oathToken; }
    const std::string& GetEmail() const { return _email; }
    bool IsAuthorized() const { return !_email.empty(); }

    void Setup(std::string provider, std::string id, std::string oathToken, std::string email) {
        *this = {std::move(provider), std::move(id), std::move(oathToken), std::move(email)};
    }

    bool operator==(const UserAuthInfo&) const = default;

private:
    std::string _provider;
    std::string _id;
    std::string _oathToken;
    std::string _email;

    BOOST_DESCRIBE_CLASS(UserAuthInfo, (), (), (), (_provider, _id, _oathToken, _email))
};

/// The stored sign-in. It holds a token, so it is never part of a dump.
class UserAuthInfoConfig : public TovuUserModel<UserAuthInfo> {
public:
    /// The record as it is stored now.
    const UserAuthInfo& GetInfo() {
        Load();
        return GetUserData();
    }

    void SetInfo(const UserAuthInfo& info) {
        GetUserData() = info;
        Save();
    }

private:
    BOOST_DESCRIBE_CLASS(UserAuthInfoConfig, (TovuUserModelBase), (), (), ())
};

} // namespace Ruridid
