#include "services/auth/TovuAuthDialog.h"

#include "core/async/PromiseExtension.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Ruridid {
namespace {

template <class T>
T& InstantiateInScene(const T& original) {
    return original.Object().Instantiate(World::Current().SceneRoot()).template Get<T>();
}

} // namespace

Promise<> TovuAuthBoolAnimator::SetValueAsync(bool value) {
    if (BoolValue() == value)
        co_return;
    SetValue(value);
    co_await Timeline::Delay(value ? _showDelay : _hideDelay, true);
}

void BackButtonListener::OnUpdate() {
    if (Input::Current().WasPressed(Key::Escape))
        backPressed();
}

void TovuAuthProviderButton::OnCreate() {
    _button->click += Bind(this, [this] { click(*this); });
}

void TovuAuthProviderButton::Setup(TovuAuthProviderConfig& config) {
    _config = config;
    _icon->image = config.GetIcon();
    if (_text) {
        _text->SetText(config.GetTitle());
        _text->color = config.GetTextColor();
    }
    if (_background)
        _background->color = config.GetColor();
}

void TovuAuthButton::OnCreate() {
    Object().Get<Button>().click += Bind(this, [this] { clicked(_config->OnGetProvider()); });
}

void TovuAuthDialog::OnCreate() {
    for (const Ref<Button>& button : {_close, _closeFader})
        if (button)
            button->click += Bind(this, &TovuAuthDialog::CloseOnClick);
    _backButton->backPressed += Bind(this, &TovuAuthDialog::BackButtonOnBackPressed);
}

Promise<Ref<TovuAuthProviderConfig>> TovuAuthDialog::ShowDialog(AuthProviderConfigs configs) {
    const auto choice = _completion.emplace().promise;
    const auto buttons = Object().FindAllInChildren<TovuAuthProviderButton>();
    _providerButtons.assign(buttons.begin(), buttons.end());
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetActive(i < configs.size());
        if (i < configs.size()) {
            buttons[i]->Setup(*configs[i]);
            buttons[i]->click += Bind(this, &TovuAuthDialog::ButtonOnClick);
        }
    }

    _animator->SetValue(true);
    const Ref<TovuAuthProviderConfig> chosen = co_await choice;
    co_await _animator->SetValueAsync(false);
    for (const Ref<TovuAuthProviderButton>& button : _providerButtons)
        button->click -= Bind(this, &TovuAuthDialog::ButtonOnClick);
    co_return chosen;
}

Promise<> TovuAuthFader::HideAndDestroy() {
    co_await SetValueAsync(false);
    Object().Destroy();
}

TovuAuthDialogProxy::TovuAuthDialogProxy(const TovuAuthDialog& dialogTemplate, AuthProviderConfigs providers)
    : _authDialog(InstantiateInScene(dialogTemplate)), _providers(std::move(providers)) {}

void TovuAuthDialogProxy::Dispose() {
    if (const Ref<TovuAuthDialog> dialog = std::exchange(_authDialog, {}))
        dialog->Object().Destroy();
}

TovuAuthFaderProxy::TovuAuthFaderProxy(const Ref<TovuAuthFader>& faderTemplate, bool useFader) {
    if (!useFader)
        return;
    _fader = InstantiateInScene(*faderTemplate);
    _fader->SetValue(true);
}

void TovuAuthFaderProxy::Dispose() {
    if (const Ref<TovuAuthFader> fader = std::exchange(_fader, {}))
        RunPromise(fader->Object(), Bind(fader.Get(), &TovuAuthFader::HideAndDestroy));
}

void RegisterAuthDialog(Registry& registry) {
    registry.Add<TovuAuthBoolAnimator, BackButtonListener, TovuAuthProviderButton, TovuAuthButton, TovuAuthDialog,
                 TovuAuthFader>();
}

} // namespace Ruridid
