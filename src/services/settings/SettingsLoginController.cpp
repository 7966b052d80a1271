/*
 * Handles signing in and out from the settings. A successful sign-in shows a confirmation, covers
 * the page, syncs with the cloud and loads the map; signing out goes through the popup, which asks
 * first and then loads the map too. Refresh picks the visible button from the account that the
 * auth facade holds.
 */
#include "services/settings/SettingsLoginController.h"

#include "core/async/PromiseExtension.h"
#include "engine/text/Text.h"
#include "services/auth/SignInPlugin.h"
#include "services/auth/TovuAuthFacade.h"
#include "services/cloud/CloudSavesController.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

void AuthLoginButton::OnCreate() {
    Object().Get<Button>().click += Bind(this, [this] { click(); });
}

void AuthLoginOutButton::SetEmail(const std::string& email) {
    _text->SetText(email);
}

Disposable UISettingsBlackout::Show() {
    _boolAnimator->SetValue(true);
    // The cover stays until the returned handle is disposed. With two holders, the first to let go
    // would uncover the page for both.
    return Disposable::Always(Bind(this, [this] { _boolAnimator->SetValue(false); }));
}

void UISettingsAuthPopup::OnCreate() {
    for (const Ref<Button>& button : _closeButtons)
        CompleteOnClick(button);
    _logoutButton->click += Bind(this, [this] { RunPromise(Object(), Bind(this, &UISettingsAuthPopup::LogOutAsync)); });
}

void UISettingsAuthPopup::OnShow() {
    _emailText->SetText(_authFacade->TryGetAuthInfo().value_or(UserAuthInfo::Empty()).GetEmail());
}

Promise<> UISettingsAuthPopup::LogOutAsync() {
    if (co_await _sadDialog->ShowDialog(AudioTextDialogArgs(*_logoutMessage)) != DialogResult::Ok)
        co_return;
    co_await _authFacade->LogOut();
    _scenesSwitcher->LoadGameMap({});
}

void SettingsLoginController::OnCreate() {
    _login->click += Bind(this, [this] { RunPromise(Object(), Bind(this, &SettingsLoginController::LoginAsync)); });
    _logout->click += Bind(this, [this] { RunPromise(Object(), Bind(this, &SettingsLoginController::LogoutAsync)); });
}

void SettingsLoginController::Refresh() {
    const std::optional<UserAuthInfo> account = _authFacade->TryGetAuthInfo();
    _emptyLogin->SetActive(false);
    // The two conditions are opposites, so exactly one of the buttons is made visible, and the
    // email is read only when there is an account.
    _login->SetVisible(!account);
    _logout->SetVisible(account.has_value());
    if (account)
        _logout->SetEmail(account->GetEmail());
}

Promise<> SettingsLoginController::LoginAsync() {
    const AuthResult result = co_await _authFacade->RunAuth();
    if (!result.Success() || !result.authInfo.IsAuthorized()) {
        // The special message is optional: when none is set, a missing sign-in program gets the
        // general failure text.
        const bool unset = _authUnsetMessage && result.errorMessage == SignInPlugin::kNoProgram;
        co_await _failDialog->ShowDialog(AudioTextDialogArgs(unset ? *_authUnsetMessage : *_authFailMessage));
        co_return;
    }
    co_await _successDialog->ShowDialog(AudioTextDialogArgs(*_authSuccessMessage));

    Disposable blackout = _blackout->Show();
    // The buttons change under the cover, which is lifted only once the sync has ended, just
    // before the map loads.
    Refresh();
    co_await _cloudSavesController->SyncWithCloud(false);
    blackout.Dispose();
    _scenesSwitcher->LoadGameMap({});
}

Promise<> SettingsLoginController::LogoutAsync() {
    co_await _authPopup->ShowDialog({});
}

void RegisterSettingsLogin(Registry& registry) {
    registry.Add<AuthLoginButton, AuthLoginOutButton, UISettingsBlackout, UISettingsAuthPopup, SettingsLoginController,
                 SettingsController>();
}

} // namespace Ruridid
