#pragma once

#include "core/util/Disposable.h"
#include "map/scenario/MapSteps.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class AudioTextMessage;
class BoolAnimator;
class CloudSavesController;
class OkCancelAudioDialog;
class ScenesSwitcher;
class Text;
class TovuAuthFacade;

/// Starts the sign-in, on the object of its Button.
class AuthLoginButton : public Component {
public:
    void SetVisible(bool visible) { Object().SetActive(visible); }

    Event<> click;

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(AuthLoginButton, (Component), (), (), ())
};

/// Shows who is signed in, and leads to signing out.
class AuthLoginOutButton : public AuthLoginButton {
public:
    void SetEmail(const std::string& email);

private:
    Ref<Text> _text;

    BOOST_DESCRIBE_CLASS(AuthLoginOutButton, (AuthLoginButton), (), (), (_text))
};

/// Covers the settings during a sync. It does not count its holders.
class UISettingsBlackout : public Component {
public:
    Disposable Show();

private:
    Ref<BoolAnimator> _boolAnimator;

    BOOST_DESCRIBE_CLASS(UISettingsBlackout, (Component), (), (), (_boolAnimator))
};

/// Shows the account, with a button that signs out after a question and loads the map again.
class UISettingsAuthPopup : public DialogBehaviour<> {
    void OnCreate() override;
    void OnShow() override;
    Promise<> LogOutAsync();

    Ref<TovuAuthFacade> _authFacade;
    Ref<AudioTextMessage> _logoutMessage;
    Ref<Text> _emailText;
    std::vector<Ref<Button>> _closeButtons;
    Ref<Button> _logoutButton;
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<OkCancelAudioDialog> _sadDialog{"SadDialog"};

    BOOST_DESCRIBE_CLASS(UISettingsAuthPopup, (DialogBase), (), (),
                         (_authFacade, _logoutMessage, _emailText, _closeButtons, _logoutButton, _scenesSwitcher,
                          _sadDialog))
};

/// The sign-in block of the settings. After a sign-in it syncs with the cloud and loads the map again.
class SettingsLoginController : public Component {
public:
    /// Shows the button that fits the stored account.
    void Refresh();

private:
    void OnCreate() override;
    Promise<> LoginAsync();
    Promise<> LogoutAsync();

    Ref<TovuAuthFacade> _authFacade;
    /// What stands in until the first refresh.
    Ref<SceneObject> _emptyLogin;
    Ref<AuthLoginButton> _login;
    Ref<AuthLoginOutButton> _logout;
    Ref<AudioTextMessage> _authSuccessMessage, _authFailMessage;
    /// Said instead of the failure when no program to sign in with is set, since trying again cannot help.
    Ref<AudioTextMessage> _authUnsetMessage;
    Ref<UISettingsAuthPopup> _authPopup;
    Ref<UISettingsBlackout> _blackout;
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<OkCancelAudioDialog> _successDialog{"SuccessMessage"}, _failDialog{"FailMessage"};
    Inject<CloudSavesController> _cloudSavesController;

    BOOST_DESCRIBE_CLASS(SettingsLoginController, (Component), (), (),
                         (_authFacade, _emptyLogin, _login, _logout, _authSuccessMessage, _authFailMessage,
                          _authUnsetMessage, _authPopup, _blackout, _scenesSwitcher, _successDialog, _failDialog,
                          _cloudSavesController))
};

/// Brings the settings up to date when the menu enters them.
class SettingsController : public Component, public ISettingsPage {
public:
    void Refresh() override { _loginController->Refresh(); }

private:
    Ref<SettingsLoginController> _loginController;

    BOOST_DESCRIBE_CLASS(SettingsController, (Component), (), (), (_loginController))
};

void RegisterSettingsLogin(Registry& registry);

} // namespace Ruridid
