#pragma once

#include "core/animation/StateAnimator.h"
#include "engine/scene/Container.h"
#include "map/scenario/MapSteps.h"
#include "services/profile/UIUserProfileDialogs.h"

namespace Ruridid {

class AnalyticsConfig;
class EventBus;

/// The questions that a parent answers about the child. Nothing is stored before the last step, so a questionnaire
/// that is left midway begins again.
class UIUserProfileScenario : public Component {
public:
    bool NeedUserProfileDialog() const { return _userProfile->NeedUserProfileDialog(); }
    /// Gender, age and skills, with the map's interface hidden meanwhile.
    Promise<> RunUserProfile();
    /// Gender and age only, for editing the profile. Nothing is reported to analytics.
    Promise<> RunUserProfileShort();

private:
    Ref<BoolAnimator> _backgroundAnimator;
    Ref<UIUserGenderDialog> _userGenderDialog;
    Ref<UIUserAgeDialog> _userAgeDialog;
    Ref<UIUserSkillsDialog> _userSkillsDialog;
    Ref<UIUserProcessDialog> _userProcessDialog;
    /// The pause after each dialog.
    float _delay = 0.3f;
    Inject<UserProfileConfig> _userProfile;
    Inject<EventBus> _eventBus;
    Inject<AnalyticsConfig> _analytics;

    BOOST_DESCRIBE_CLASS(UIUserProfileScenario, (Component), (), (),
                         (_backgroundAnimator, _userGenderDialog, _userAgeDialog, _userSkillsDialog, _userProcessDialog,
                          _delay, _userProfile, _eventBus, _analytics))
};

/// Starts the questionnaire while the map loads, if it is needed, and lets the map wait for its end later.
class UIUserProfileScenarioRunner : public Component, public IUserProfileRunner {
public:
    Promise<> RunIfNot(RunGameMapArgs args) override;
    Promise<> WaitRunComplete() override;

private:
    Inject<UIUserProfileScenario> _userProfileScenario;
    std::optional<Promise<>> _runPromise;

    BOOST_DESCRIBE_CLASS(UIUserProfileScenarioRunner, (Component), (), (), (_userProfileScenario))
};

class UIUserProfileInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance(*_userProfileScenario); }

    Ref<UIUserProfileScenario> _userProfileScenario;

    BOOST_DESCRIBE_CLASS(UIUserProfileInstaller, (Installer), (), (), (_userProfileScenario))
};

/// Lets a scene's own animations show and hide a background.
class UIUserProfileBackground : public Component {
public:
    void SetVisible(bool value, bool immediately);

private:
    Ref<BoolAnimator> _visibleAnimator;

    BOOST_DESCRIBE_CLASS(UIUserProfileBackground, (Component), (), (), (_visibleAnimator))
};

enum class UIUserProfileBackgroundState { None, Profile };
BOOST_DESCRIBE_ENUM(UIUserProfileBackgroundState, None, Profile)

using UIUserProfileBackgroundStateInfo = StateAnimatorInfo<UIUserProfileBackgroundState>;
using UIUserProfileBackgroundStateAnimator = StateAnimator<UIUserProfileBackgroundState>;

void RegisterUserProfile(Registry& registry);

} // namespace Ruridid
