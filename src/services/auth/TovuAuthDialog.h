#pragma once

#include "core/animation/BoolAnimator.h"
#include "core/util/Disposable.h"
#include "services/auth/AuthProvider.h"

namespace Ruridid {

class Button;
class Image;
class Text;

using AuthProviderConfigs = std::vector<Ref<TovuAuthProviderConfig>>;

/// Shows and hides through the animator on its object, and allows a fixed unscaled time for each.
class TovuAuthBoolAnimator : public Component {
public:
    bool BoolValue() const { return Object().Get<Animator>().GetBool(_boolParameter); }
    void SetValue(bool value) { Object().Get<Animator>().SetBool(_boolParameter, value); }
    Promise<> SetValueAsync(bool value);

private:
    std::string _boolParameter = "Visible";
    float _showDelay = 0.3f, _hideDelay = 0.15f;

    BOOST_DESCRIBE_CLASS(TovuAuthBoolAnimator, (Component), (), (), (_boolParameter, _showDelay, _hideDelay))
};

class BackButtonListener : public Component {
public:
    Event<> backPressed;

private:
    void OnUpdate() override;

    BOOST_DESCRIBE_CLASS(BackButtonListener, (Component), (), (), ())
};

/// The button of one provider in the dialog.
class TovuAuthProviderButton : public Component {
public:
    void Setup(TovuAuthProviderConfig& config);
    void SetActive(bool active) { Object().SetActive(active); }
    const Ref<TovuAuthProviderConfig>& GetConfig() const { return _config; }

    Event<TovuAuthProviderButton&> click;

private:
    void OnCreate() override;

    Ref<Button> _button;
    Ref<Image> _icon, _background;
    Ref<Text> _text;
    Ref<TovuAuthProviderConfig> _config;

    BOOST_DESCRIBE_CLASS(TovuAuthProviderButton, (Component), (), (), (_button, _icon, _background, _text))
};

/// A sign-in button that stands alone, on the object of its Button. A click hands out a new provider.
class TovuAuthButton : public Component {
public:
    Event<std::shared_ptr<IAuthProvider>> clicked;

private:
    void OnCreate() override;

    Ref<TovuAuthProviderConfig> _config;

    BOOST_DESCRIBE_CLASS(TovuAuthButton, (Component), (), (), (_config))
};

/// Lets the parent choose a provider, of as many as it has buttons for.
class TovuAuthDialog : public Component {
public:
    /// Empty when the parent cancels.
    Promise<Ref<TovuAuthProviderConfig>> ShowDialog(AuthProviderConfigs configs);

private:
    void OnCreate() override;
    void ButtonOnClick(TovuAuthProviderButton& sender) { SafeCompleteAndNull(_completion, sender.GetConfig()); }
    void CloseOnClick() { SafeCompleteAndNull(_completion, Ref<TovuAuthProviderConfig>()); }
    void BackButtonOnBackPressed() { CloseOnClick(); }

    Ref<TovuAuthBoolAnimator> _animator;
    Ref<Button> _close, _closeFader;
    Ref<BackButtonListener> _backButton;
    std::vector<Ref<TovuAuthProviderButton>> _providerButtons;
    std::optional<PromiseCompletionSource<Ref<TovuAuthProviderConfig>>> _completion;

    BOOST_DESCRIBE_CLASS(TovuAuthDialog, (Component), (), (), (_animator, _close, _closeFader, _backButton))
};

/// Covers the screen while a provider works.
class TovuAuthFader : public BoolAnimator {
public:
    Promise<> HideAndDestroy();

    BOOST_DESCRIBE_CLASS(TovuAuthFader, (BoolAnimator), (), (), ())
};

/// A copy of the dialog's template that lives no longer than the proxy.
class TovuAuthDialogProxy final : public IDisposable {
public:
    TovuAuthDialogProxy(const TovuAuthDialog& dialogTemplate, AuthProviderConfigs providers);
    TovuAuthDialogProxy(const TovuAuthDialogProxy&) = delete;
    ~TovuAuthDialogProxy() override { Dispose(); }

    Promise<Ref<TovuAuthProviderConfig>> ShowDialog() { return _authDialog->ShowDialog(_providers); }
    void Dispose() override;

private:
    Ref<TovuAuthDialog> _authDialog;
    AuthProviderConfigs _providers;
};

/// Shows a copy of the fader's template, which fades away by itself once the proxy has gone.
class TovuAuthFaderProxy final : public IDisposable {
public:
    TovuAuthFaderProxy(const Ref<TovuAuthFader>& faderTemplate, bool useFader);
    TovuAuthFaderProxy(const TovuAuthFaderProxy&) = delete;
    ~TovuAuthFaderProxy() override { Dispose(); }

    void Dispose() override;

private:
    Ref<TovuAuthFader> _fader;
};

void RegisterAuthDialog(Registry& registry);

} // namespace Ruridid
