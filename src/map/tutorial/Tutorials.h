#pragma once

#include "map/tutorial/GameMapTutorial.h"
#include "shell/audio/AudioConfig.h"

// The map's four tutorials, each a condition and a scenario. A tutorial whose last tap leaves the map is stored as
// complete before that tap.

namespace Ruridid {

class AnalyticsConfig;
class GameMapNavigation;
class GameMapNavigationBuilder;
class HeroSkins;
class RewardsOrder;
class TovuAudio;
class TutorialFirstLessonClick;
class TutorialFirstRewardClick;
class TutorialLessonsClick;
class TutorialRewardsClick;
class TutorialWardrobeClick;
class UIGameFlowHintDialog;
class UIMenuScroll;
class UserPromoConfig;

class GameMapFirstRunCondition : public GameMapTutorialCondition {
    bool OnCheck(const TutorialConditionArgs&) override { return true; }

    BOOST_DESCRIBE_CLASS(GameMapFirstRunCondition, (GameMapTutorialCondition), (), (), ())
};

/// Shows a new child the whole map, then leads to the first game of the first lesson.
class GameMapFirstRunScenario : public GameMapTutorialScenario {
    void ProcessArgs(RunGameMapArgs& runArgs) override;
    void OnLoadScenario(const TutorialRunArgs& args) override;
    Promise<> OnRunScenario(TutorialRunArgs args) override;

    float _startDelay = 0.5f;
    float _scrollDuration = 4;
    float _lessonsDelay = 1;
    float _firstLessonDelay = 1;
    bool _overridePath = true;
    Ref<GameMapNavigationBuilder> _navigationBuilder;
    /// Spoken while the map goes by.
    Ref<AudioConfig> _greeting;
    Inject<UIMenuScroll> _menuScroll{"minigames"};
    Inject<TutorialLessonsClick> _lessonsClick;
    Inject<TutorialFirstLessonClick> _firstLessonClick;
    Inject<UserProgressConfig> _userProgress;
    Inject<AnalyticsConfig> _analytics;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(GameMapFirstRunScenario, (Component), (), (),
                         (_startDelay, _scrollDuration, _lessonsDelay, _firstLessonDelay, _overridePath,
                          _navigationBuilder, _greeting, _menuScroll, _lessonsClick, _firstLessonClick, _userProgress,
                          _analytics, _tovuAudio))
};

/// Due once the first reward has been opened.
class GameMapGameFlowCondition : public GameMapTutorialCondition {
    bool OnCheck(const TutorialConditionArgs& args) override;

    Inject<RewardsOrder> _rewardsOrder;

    BOOST_DESCRIBE_CLASS(GameMapGameFlowCondition, (GameMapTutorialCondition), (), (), (_rewardsOrder))
};

/// Explains how further rewards are earned.
class GameMapGameFlowScenario : public GameMapTutorialScenario {
    void ProcessArgs(RunGameMapArgs& runArgs) override;
    Promise<> OnRunScenario(TutorialRunArgs args) override;

    bool _flow = true;
    bool _timer = true;
    bool _overridePath = true;
    float _timeout = 1;
    Ref<GameMapNavigationBuilder> _navigationBuilder;
    Inject<UIGameFlowHintDialog> _flowHint;

    BOOST_DESCRIBE_CLASS(GameMapGameFlowScenario, (Component), (), (),
                         (_flow, _timer, _overridePath, _timeout, _navigationBuilder, _flowHint))
};

/// What the tutorials after the reward step share. They take the place of the lesson's progress animation, and begin
/// at a button that only one page of the menu has, which they open if the map has arrived at another.
class GameMapRewardTutorialScenario : public GameMapTutorialScenario {
    void ProcessRewardArgs(RewardScenarioArgs& rewardArgs) override { rewardArgs.unlockTrainerGame = false; }
    void OnLoadScenario(const TutorialRunArgs& args) override;

    std::string _page = "Games";
    Inject<GameMapNavigation> _navigation;

    BOOST_DESCRIBE_CLASS(GameMapRewardTutorialScenario, (Component), (), (), (_page, _navigation))
};

/// Due while the first reward has been earned and not opened.
class GameMapFirstRewardCondition : public GameMapTutorialCondition {
    bool OnCheck(const TutorialConditionArgs& args) override;

    Inject<RewardsOrder> _rewardsOrder;

    BOOST_DESCRIBE_CLASS(GameMapFirstRewardCondition, (GameMapTutorialCondition), (), (), (_rewardsOrder))
};

/// Leads to the rewards and has the child open the first.
class GameMapFirstRewardScenario : public GameMapRewardTutorialScenario {
    Promise<> OnRunScenario(TutorialRunArgs args) override;

    float _startDelay = 0.5f;
    float _rewardDelay = 0.5f;
    Inject<TutorialRewardsClick> _rewardsClick;
    Inject<TutorialFirstRewardClick> _firstRewardClick;
    Inject<UserProgressConfig> _userProgress;
    Inject<AnalyticsConfig> _analytics;
    Inject<UserPromoConfig> _userPromoConfig;

    BOOST_DESCRIBE_CLASS(GameMapFirstRewardScenario, (GameMapRewardTutorialScenario), (), (),
                         (_startDelay, _rewardDelay, _rewardsClick, _firstRewardClick, _userProgress, _analytics,
                          _userPromoConfig))
};

/// Due once the stars shown on the map reach the price of any costume.
class GameMapFirstSkinCondition : public GameMapTutorialCondition {
    bool OnCheck(const TutorialConditionArgs& args) override;

    Inject<HeroSkins> _skins;

    BOOST_DESCRIBE_CLASS(GameMapFirstSkinCondition, (GameMapTutorialCondition), (), (), (_skins))
};

/// Leads to the wardrobe, whose own tutorial goes on from there and stores this one as complete.
class GameMapFirstSkinScenario : public GameMapRewardTutorialScenario {
    Promise<> OnRunScenario(TutorialRunArgs args) override;

    float _startDelay = 0.5f;
    float _fingerRotation = 120;
    Inject<TutorialWardrobeClick> _wardrobeClick;
    Inject<HeroSkins> _skins;

    BOOST_DESCRIBE_CLASS(GameMapFirstSkinScenario, (GameMapRewardTutorialScenario), (), (),
                         (_startDelay, _fingerRotation, _wardrobeClick, _skins))
};

} // namespace Ruridid
