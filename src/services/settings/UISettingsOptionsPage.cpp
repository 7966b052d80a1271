/*
 * Connects the toggles and buttons of the options page to the user's stored data. A toggle writes,
 * saves and applies its value at once; the profile, rating and reset buttons each start a promise.
 * A reset must pass two dialogs in turn before anything is cleared, and then loads the map again.
 */
#include "services/settings/UISettingsOptionsPage.h"

#include "core/async/PromiseExtension.h"
#include "data/user/UserProfile.h"
#include "data/user/UserProgress.h"
#include "engine/ui/Toggle.h"
#include "map/MapEvents.h"
#include "services/links/RateUs.h"
#include "services/parental/ParentalGate.h"
#include "services/profile/UIUserProfileScenario.h"
#include "services/settings/SettingsLoginController.h"
#include "services/settings/SettingsWidgets.h"
#include "services/settings/UISettingsStatisticsPage.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

void UISettingsOptionsPage::OnCreate() {
    // The toggles take the stored values before their handlers are attached, so filling them in
    // cannot save and apply the profile.
    _soundToggle->SetOn(_userProfileConfig->GetUserData().GetSound());
    _musicToggle->SetOn(_userProfileConfig->GetUserData().GetMusic());
    _soundToggle->valueChanged += Bind(this, [this](bool on) { Switch(&UserProfile::SetSound, on); });
    _musicToggle->valueChanged += Bind(this, [this](bool on) { Switch(&UserProfile::SetMusic, on); });

    const auto runOnClick = [this](Button& button, Promise<> (UISettingsOptionsPage::*flow)()) {
        // The member pointer is captured by value, since the handler runs long after this lambda's
        // parameters are gone.
        button.click += Bind(this, [this, flow] { RunPromise(Object(), Bind(this, flow)); });
    };
    runOnClick(*_userProfile, &UISettingsOptionsPage::EditProfileAsync);
    runOnClick(*_rate, &UISettingsOptionsPage::RateAsync);
    runOnClick(*_resetProgress, &UISettingsOptionsPage::ResetProgressAsync);
    _rate->Object().SetActive(_rateController->CanRate());
}

void UISettingsOptionsPage::Switch(void (UserProfile::*setter)(bool), bool on) {
    (_userProfileConfig->GetUserData().*setter)(on);
    _userProfileConfig->Save();
    _userProfileConfig->Apply();
}

Promise<> UISettingsOptionsPage::EditProfileAsync() {
    co_await _userProfileScenario->RunUserProfileShort();
    // Sent only after the questionnaire has ended; any earlier, listeners would refresh from the
    // old answers.
    _eventBus->Send(UIRefreshUserProfile());
}

Promise<> UISettingsOptionsPage::RateAsync() {
    co_await _rateController->RateAsync();
}

Promise<> UISettingsOptionsPage::ResetProgressAsync() {
    if (co_await _sadDialog->ShowDialog(AudioTextDialogArgs(*_resetMessage)) != DialogResult::Ok)
        co_return;
    if (!co_await _parentalController->ShowForcedDialog())
        co_return;
    // Spelling out the base type lets pointers to different models share one list. Each model is
    // saved right after its reset, and the map loads only when all four are done. The profile is
    // not among them, so the loop leaves the sound and music choices alone.
    for (TovuUserModelBase* model : std::initializer_list<TovuUserModelBase*>{&*_skinsConfig, &*_dailyBonusConfig,
                                                                              &*_rateConfig, &*_userProgressConfig}) {
        model->ResetData();
        model->Save();
    }
    _scenesSwitcher->LoadGameMap({});
}

void RegisterSettingsPages(Registry& registry) {
    registry.Add<UISettingsOptionsPage>();
    RegisterSettingsLogin(registry);
    RegisterSettingsStatistics(registry);
    RegisterSettingsWidgets(registry);
}

} // namespace Ruridid
