#include "services/auth/TovuAuthFacade.h"

#include "services/auth/GoogleIdAuth.h"
#include "services/auth/UserAuthProfile.h"
#include "services/auth/YandexIdAuth.h"

namespace Ruridid {
namespace {

template <class Step>
void RemoveFirst(std::vector<Step*>& steps, Step& step) {
    if (const auto found = std::ranges::find(steps, &step); found != steps.end())
        steps.erase(found);
}

} // namespace

Promise<AuthResult> TovuAuthFacade::RunAuth() {
    TovuAuthDialogProxy dialog(*_authConfig->GetTovuAuthDialog(), _authConfig->GetProviders());
    const Ref<TovuAuthProviderConfig> chosen = co_await dialog.ShowDialog();
    if (!chosen)
        co_return AuthResult(AuthResultStatus::UserCanceled, "UserCanceled");

    const TovuAuthFaderProxy fader(_authConfig->GetFaderTemplate(), _authConfig->UseFader());
    const std::shared_ptr<IAuthProvider> provider = chosen->GetProvider();
    const AuthenticationResponse response = co_await provider->Authenticate();
    if (response.status != AuthStatus::Succeeded) {
        const std::string& message = response.errorMessage;
        co_return AuthResult(AuthResultStatus::Failed, message.empty() ? "Auth failed with unknown error" : message);
    }

    _userAuthInfoConfig->SetInfo(response.authInfo);
    for (size_t i = 0; i < _loginPostProcess.size(); ++i)
        co_await _loginPostProcess[i]->PostProcessLoginAsync(response.authInfo);
    userAuthChanged(response.authInfo);
    co_return AuthResult(response.authInfo);
}

Promise<> TovuAuthFacade::LogOut() {
    const TovuAuthFaderProxy fader(_authConfig->GetFaderTemplate(), _authConfig->UseFader());
    const UserAuthInfo old = _userAuthInfoConfig->GetInfo();
    _userAuthInfoConfig->SetInfo(UserAuthInfo::Empty());
    for (size_t i = 0; i < _logoutPostProcess.size(); ++i)
        co_await _logoutPostProcess[i]->PostProcessLogoutAsync(old);
    userAuthChanged(UserAuthInfo::Empty());
}

std::optional<UserAuthInfo> TovuAuthFacade::TryGetAuthInfo() const {
    const UserAuthInfo& info = _userAuthInfoConfig->GetInfo();
    return info.IsAuthorized() ? std::optional(info) : std::nullopt;
}

void TovuAuthFacade::RemoveLoginPostProcess(ITovuAuthLoginPostProcessAsync& step) {
    RemoveFirst(_loginPostProcess, step);
}

void TovuAuthFacade::RemoveLogoutPostProcess(ITovuAuthLogoutPostProcessAsync& step) {
    RemoveFirst(_logoutPostProcess, step);
}

void RegisterAuth(Registry& registry) {
    RegisterAuthDialog(registry);
    registry.Add<TovuAuthConfig, TovuAuthFacade, UserAuthProfileConfig, GoogleId::GoogleIdAuthConfig,
                 YandexId::YandexIdAuthConfig>();
}

} // namespace Ruridid
