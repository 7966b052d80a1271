/*
 * Drives the end of a game: the star row plays, raises starsShown, and the dialog then brings in
 * its continue buttons, each of which completes the dialog. SetStarsActive has to come before the
 * row is enabled, because OnEnable reads the flag to choose between playing the stars and
 * reporting at once. The rest dresses the dialog with a picture and binds the dialogs for
 * injection.
 */
#include "minigames/framework/dialogs/MiniGameVictoryScreenDialog.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/dialogs/OkCancelAudioDialog.h"

namespace Ruridid {

namespace {

void ShowAtNativeSize(Image& image, const std::shared_ptr<Picture>& picture) {
    image.image = picture;
    // Comes after the assignment, because the size is taken from the picture now set.
    image.SetNativeSize();
}

} // namespace

void MiniGameVictoryStars::SetActive(bool value) {
    _active = value;
    _visibleAnimator->SetValue(value);
}

Promise<> MiniGameVictoryStars::ShowQuality() {
    // Stars run one after another, each after its own delay. A quality worth 2 plays the first two
    // entries of _stars, so the list must hold at least as many as the highest quality.
    for (int i = 0; i < _starsToShowCount; ++i) {
        co_await Timeline::Delay(_starShowDelay);
        co_await At(_stars, i, "victory stars")->RunAsync();
    }
    if (_starsToShowCount == int(MinigameCompleteQuality::High))
        co_await _completionAnimator->RunAsync();
    starsShown();
}

void MiniGameVictoryStars::OnEnable() {
    if (_active)
        RunPromise(Object(), Bind(this, &MiniGameVictoryStars::ShowQuality));
    else
        starsShown();
}

void MiniGameVictoryStars::OnDisable() {
    // A run cut short does not reach starsShown, and enabling the row again starts from the first
    // star.
    CancelPromise(Object(), Bind(this, &MiniGameVictoryStars::ShowQuality));
}

Button& MiniGameContinueButton::GetButton() const {
    return Object().Get<Button>();
}

void MiniGameContinueButton::AddListener(Action action) {
    GetButton().click += std::move(action);
}

void MiniGameContinueButton::Show() {
    _animator->Run();
}

void MiniGameVictoryScreenDialog::SetStarsActive(bool value) {
    // The two canvases get opposite values, so one layout shows at a time.
    _minigame->SetEnabled(!value);
    _trainer->SetEnabled(value);
    _stars->SetActive(value);
}

void MiniGameVictoryScreenDialog::OnCreate() {
    for (const auto& button : _nextButtons)
        button->AddListener(Bind(this, [this] { Complete(); }));
    _stars->starsShown += Bind(this, &MiniGameVictoryScreenDialog::StarsOnStarsShown);
}

void MiniGameVictoryScreenDialog::OnShow() {
    _stars->SetQuality(Args());
}

void MiniGameVictoryScreenDialog::StarsOnStarsShown() {
    for (const auto& button : _nextButtons)
        button->Show();
}

void VictoryImageRandomizer::OnStart() {
    if (_images.empty())
        return;
    // Picture and glow come from one entry, so they match.
    const VictoryImage chosen = GetRandom(_images);
    ShowAtNativeSize(*_image, chosen.GetSprite());
    ShowAtNativeSize(*_glow, chosen.GetGlow());
}

Promise<> FinalFxAnimator::PlayAsync() {
    return _triggerAnimator->RunAsync();
}

void MiniGameUIDialogInstaller::InstallBindings(Container& container) {
    // The name must equal the one LeaveGameButton injects by.
    container.BindInstance(*_leaveGameDialog, "leaveGameDialog");
    if (_victoryScreenDialog)
        container.BindInstance(*_victoryScreenDialog);
}

} // namespace Ruridid
