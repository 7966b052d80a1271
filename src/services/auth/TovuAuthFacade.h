#pragma once

#include "core/bootstrap/Bootstrap.h"
#include "services/auth/TovuAuthDialog.h"

namespace Ruridid {

enum class AuthResultStatus { None, Success, Failed, UserCanceled };
BOOST_DESCRIBE_ENUM(AuthResultStatus, None, Success, Failed, UserCanceled)

/// How a sign-in ended: with an account, or with a message.
struct AuthResult {
    AuthResult() = default;
    explicit AuthResult(UserAuthInfo info) : authInfo(std::move(info)), status(AuthResultStatus::Success) {}
    AuthResult(AuthResultStatus failure, std::string message) : status(failure), errorMessage(std::move(message)) {}

    bool Success() const { return errorMessage.empty(); }

    UserAuthInfo authInfo;
    AuthResultStatus status = AuthResultStatus::None;
    std::string errorMessage;
};

/// A step that runs after the account is stored and before the sign-in is announced.
class ITovuAuthLoginPostProcessAsync {
public:
    virtual ~ITovuAuthLoginPostProcessAsync() = default;
    virtual Promise<> PostProcessLoginAsync(UserAuthInfo info) = 0;
};

/// The same for signing out; it is given the account that has gone.
class ITovuAuthLogoutPostProcessAsync {
public:
    virtual ~ITovuAuthLogoutPostProcessAsync() = default;
    virtual Promise<> PostProcessLogoutAsync(UserAuthInfo info) = 0;
};

/// The providers, in the order of their buttons, and the templates of the sign-in's screens.
class TovuAuthConfig : public Config {
public:
    const AuthProviderConfigs& GetProviders() const { return _providers; }
    const Ref<TovuAuthDialog>& GetTovuAuthDialog() const { return _tovuAuthDialog; }
    const Ref<TovuAuthFader>& GetFaderTemplate() const { return _faderTemplate; }
    bool UseFader() const { return _useFader; }

    void AddProvider(TovuAuthProviderConfig& provider) { _providers.emplace_back(provider); }
    template <class T>
    bool HasProvider() const {
        return std::ranges::any_of(_providers, [](const auto& entry) { return dynamic_cast<T*>(entry.Get()); });
    }
    void SetDialogAndFader(Ref<TovuAuthDialog> dialog, Ref<TovuAuthFader> fader) {
        _tovuAuthDialog = dialog;
        _faderTemplate = fader;
    }

private:
    AuthProviderConfigs _providers;
    Ref<TovuAuthDialog> _tovuAuthDialog;
    Ref<TovuAuthFader> _faderTemplate;
    bool _useFader = true;

    BOOST_DESCRIBE_CLASS(TovuAuthConfig, (Config), (), (), (_providers, _tovuAuthDialog, _faderTemplate, _useFader))
};

/// Signs the parent in and out, and keeps the account. Signed in means that the stored account has an e-mail.
class TovuAuthFacade : public SelfBindingConfig {
public:
    /// Offers the providers and runs the chosen one. Cancelled or failed, it leaves the stored account as it was.
    Promise<AuthResult> RunAuth();
    /// Forgets the account on this device only.
    Promise<> LogOut();
    /// Nothing while nobody is signed in.
    std::optional<UserAuthInfo> TryGetAuthInfo() const;

    // A step must be removed before it is destroyed.
    void AddLoginPostProcess(ITovuAuthLoginPostProcessAsync& step) { _loginPostProcess.push_back(&step); }
    void RemoveLoginPostProcess(ITovuAuthLoginPostProcessAsync& step);
    void AddLogoutPostProcess(ITovuAuthLogoutPostProcessAsync& step) { _logoutPostProcess.push_back(&step); }
    void RemoveLogoutPostProcess(ITovuAuthLogoutPostProcessAsync& step);

    bool HasAuthConfig() const { return bool(_authConfig); }
    bool HasAuthInfoConfig() const { return bool(_userAuthInfoConfig); }
    void SetTovuAuthConfig(Ref<TovuAuthConfig> config) { _authConfig = config; }
    void SetUserAuthInfoConfig(Ref<UserAuthInfoConfig> config) { _userAuthInfoConfig = config; }

    void BindInto(Container& container) override { container.BindInstance(*this); }

    /// Carries the new account, which is empty after signing out.
    Event<const UserAuthInfo&> userAuthChanged;

private:
    Ref<TovuAuthConfig> _authConfig;
    Ref<UserAuthInfoConfig> _userAuthInfoConfig;
    std::vector<ITovuAuthLoginPostProcessAsync*> _loginPostProcess;
    std::vector<ITovuAuthLogoutPostProcessAsync*> _logoutPostProcess;

    BOOST_DESCRIBE_CLASS(TovuAuthFacade, (Config), (), (), (_authConfig, _userAuthInfoConfig))
};

void RegisterAuth(Registry& registry);

} // namespace Ruridid
