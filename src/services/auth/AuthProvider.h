#pragma once

#include "core/async/Timeline.h"
#include "data/user/UserAuthInfo.h"
#include "engine/render/Picture.h"

namespace Ruridid {

enum class AuthStatus { None, Succeeded, Failed };

/// A provider's answer.
struct AuthenticationResponse {
    static AuthenticationResponse Failed(std::string message) { return {AuthStatus::Failed, std::move(message)}; }

    AuthStatus status = AuthStatus::None;
    std::string errorMessage;
    UserAuthInfo authInfo;
};

/// One way of signing in. An instance serves one attempt, and must outlive it.
class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;
    virtual Promise<AuthenticationResponse> Authenticate() = 0;
};

/// Signs in as a fixed account, for development. No provider configuration of the app makes one.
class EditorAuthProvider : public IAuthProvider {
public:
    explicit EditorAuthProvider(UserAuthInfo authInfo) : _authInfo(std::move(authInfo)) {}

    Promise<AuthenticationResponse> Authenticate() override {
        const AuthenticationResponse response{AuthStatus::Succeeded, {}, _authInfo};
        co_await Timeline::Delay(0.5f, true);
        co_return response;
    }

private:
    UserAuthInfo _authInfo;
};

/// A provider and the look of its button.
class TovuAuthProviderConfig : public Config {
public:
    const std::shared_ptr<Picture>& GetIcon() const { return _icon; }
    const std::string& GetTitle() const { return _title; }
    Color GetColor() const { return _color; }
    Color GetTextColor() const { return _textColor; }

    /// The name under which its accounts are stored.
    virtual std::string GetName() const = 0;
    virtual std::shared_ptr<IAuthProvider> OnGetProvider() const = 0;
    std::shared_ptr<IAuthProvider> GetProvider() const { return OnGetProvider(); }

private:
    std::shared_ptr<Picture> _icon;
    std::string _title = "Provider";
    Color _color = Color::FromRgb(0xFFFFFF);
    Color _textColor = Color::FromRgb(0x000000);
    /// Carried for development tools; the app ignores both.
    bool _enableEditorEmulateUser = false;
    UserAuthInfo _editorEmulateUser;

    BOOST_DESCRIBE_CLASS(TovuAuthProviderConfig, (Config), (), (),
                         (_icon, _title, _color, _textColor, _enableEditorEmulateUser, _editorEmulateUser))
};

} // namespace Ruridid
