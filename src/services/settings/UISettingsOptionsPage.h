#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class AudioTextMessage;
class Button;
class EventBus;
class OkCancelAudioDialog;
class ScenesSwitcher;
class Toggle;
class TovuUserModelBase;
class UIParentalController;
class UIRateController;
class UIUserProfileScenario;
class UserProfile;
class UserProfileConfig;
class UserProgressConfig;

/// The parent's switches for sound and music, and the buttons that change the profile, rate the app and start over.
class UISettingsOptionsPage : public Component {
    void OnCreate() override;
    void Switch(void (UserProfile::*setter)(bool), bool on);
    Promise<> EditProfileAsync();
    Promise<> RateAsync();
    /// Keeps the profile, the sign-in and the cloud's status.
    Promise<> ResetProgressAsync();

    Ref<UserProfileConfig> _userProfileConfig;
    Ref<TovuUserModelBase> _rateConfig, _dailyBonusConfig, _skinsConfig;
    Ref<Toggle> _soundToggle, _musicToggle;
    Ref<Button> _rate, _userProfile, _resetProgress;
    Ref<AudioTextMessage> _resetMessage;
    Inject<UIParentalController> _parentalController;
    Inject<UIUserProfileScenario> _userProfileScenario;
    Inject<UIRateController> _rateController;
    Inject<UserProgressConfig> _userProgressConfig;
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<OkCancelAudioDialog> _sadDialog{"SadDialog"};
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(UISettingsOptionsPage, (Component), (), (),
                         (_userProfileConfig, _rateConfig, _dailyBonusConfig, _skinsConfig, _soundToggle, _musicToggle,
                          _rate, _userProfile, _resetProgress, _resetMessage, _parentalController, _userProfileScenario,
                          _rateController, _userProgressConfig, _scenesSwitcher, _sadDialog, _eventBus))
};

/// Adds the classes of all the settings pages.
void RegisterSettingsPages(Registry& registry);

} // namespace Ruridid
