#pragma once

#include "data/storage/TovuUserModel.h"
#include "map/scenario/MapSteps.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class DailyBonusController;
class EventBus;
class FeedbackController;
class OkCancelAudioDialog;
class TutorialFinger;
class UserProgressConfig;
struct UINavigationBusEvent;

/// The pages where the app is rated.
class RateConfig : public Config {
public:
    /// That of this build's platform, unless the settings have one. It may be empty.
    std::string GetUrl() const;

private:
    std::string _androidRateUrl, _iosRateUrl, _defaultRateUrl;

    BOOST_DESCRIBE_CLASS(RateConfig, (Config), (), (), (_androidRateUrl, _iosRateUrl, _defaultRateUrl))
};

class RateDialogShowProperties {
public:
    /// Whether the parent has once agreed to rate.
    bool IsShown() const { return _isShown; }
    void SetShown(bool isShown) { _isShown = isShown; }
    /// The unpacked rewards at the last unasked prompt; 0 before the first.
    int GetLastShownRewardCount() const { return _lastShownRewardCount; }
    void SetLastShownRewardCount(int count) { _lastShownRewardCount = count; }

private:
    bool _isShown = false;
    int _lastShownRewardCount = 0;

    BOOST_DESCRIBE_CLASS(RateDialogShowProperties, (), (), (), (_isShown, _lastShownRewardCount))
};

/// When the map asks for a rating by itself, and what it has asked so far.
class RateDialogShowConfig : public TovuUserModel<RateDialogShowProperties> {
public:
    bool IsShown() const { return _forceShown || GetUserData().IsShown(); }
    /// The menu path on which the prompt may appear.
    const std::string& GetRunPath() const { return _runPath; }
    bool CheckShowPossibility(int rewardsCount) const;

    void SetShown() { Change(&RateDialogShowProperties::SetShown, true); }
    void SaveRewardsCount(int count) { Change(&RateDialogShowProperties::SetLastShownRewardCount, count); }

private:
    int _requiredRewardsToStart = 2;
    int _rewardsPeriod = 3;
    std::string _runPath = "Rewards/Stars";
    bool _forceShown = false;

    BOOST_DESCRIBE_CLASS(RateDialogShowConfig, (TovuUserModelBase), (), (),
                         (_requiredRewardsToStart, _rewardsPeriod, _runPath, _forceShown))
};

/// Asks whether the parent likes the app: a yes leads to the rating page, a no to the feedback form.
class UIRateController : public Component {
public:
    /// False while there is no rating page.
    bool CanRate() const { return !_rateConfig->GetUrl().empty(); }
    /// Asks nothing, and gives None, unless CanRate.
    Promise<DialogResult> RateAsync();
    /// False when the page could not be opened.
    bool Review();

    /// True once the rating page has opened; false after a no.
    Event<bool> dialogSucceed;

private:
    Ref<RateConfig> _rateConfig;
    Ref<OkCancelAudioDialog> _rateDialog;
    Inject<FeedbackController> _feedbackController;

    BOOST_DESCRIBE_CLASS(UIRateController, (Component), (), (), (_rateConfig, _rateDialog, _feedbackController))
};

/// Asks for a rating, every few unpacked rewards, when the child comes back to the rewards page.
class GameMapRateUsMessageController : public Component, public IMapRateUs {
public:
    Promise<> CheckConditionsAndShow() override;

private:
    void OnCreate() override;
    void OnNavigation(const UINavigationBusEvent& event);
    void OnDialogSucceed(bool rated);

    Ref<UIRateController> _controller;
    Ref<RateDialogShowConfig> _config;
    float _showDelay = 0.5f;
    /// Optional: a bonus that is being given ends before the prompt.
    Ref<DailyBonusController> _dailyBonus;
    Inject<EventBus> _eventBus;
    Inject<UserProgressConfig> _userProgress;
    Inject<TutorialFinger> _tutorialFinger;
    std::string _currentPath;

    BOOST_DESCRIBE_CLASS(GameMapRateUsMessageController, (Component), (), (),
                         (_controller, _config, _showDelay, _dailyBonus, _eventBus, _userProgress, _tutorialFinger))
};

void RegisterRateUs(Registry& registry);

} // namespace Ruridid
