#pragma once

#include "engine/scene/Component.h"
#include "map/scenario/MapSteps.h"

namespace Ruridid {

class AnalyticsConfig;
class Button;
class CategoriesUIController;
class RewardsOrder;
class StarsDialog;
class StarsProgressController;
class UiRect;
class UISelectedTrainerController;
class UserProgressConfig;

/// The map's step that flies newly earned stars to the bar and unlocks the rewards that they pay for.
class GameMapRewardScenario : public Component, public IMapRewardScenario {
public:
    /// Notes whether the selected lesson has just been filled, for RunTrainerProgressScenario.
    void CacheConditions() override;
    /// Does nothing without new stars. They are stored as applied only after they have been shown.
    Promise<> RunRewardScenario(RewardScenarioArgs args) override;
    Promise<> RunTrainerProgressScenario(RewardScenarioArgs args) override;

private:
    Ref<UiRect> FindRewardSource(const std::string& gameId) const;

    Inject<StarsDialog> _starsMessage;
    Inject<StarsProgressController> _progressController;
    Inject<CategoriesUIController> _categories;
    Inject<UISelectedTrainerController> _selectedTrainer;
    Inject<UserProgressConfig> _userProgress;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<AnalyticsConfig> _analytics;
    bool _rewardedAllStars = false;

    BOOST_DESCRIBE_CLASS(GameMapRewardScenario, (Component), (), (),
                         (_starsMessage, _progressController, _categories, _selectedTrainer, _userProgress,
                          _rewardsOrder, _analytics))
};

/// A development tool: its button replays the stars dialog from a free-play card, and stores nothing.
class GameMapRewardTestScenario : public Component {
    void OnCreate() override;
    Promise<> RunAsync();

    Inject<Button> _button;
    Inject<StarsDialog> _starsMessage;
    Inject<CategoriesUIController> _categories;
    int _count = 3;
    std::string _miniGameId = "L0040";

    BOOST_DESCRIBE_CLASS(GameMapRewardTestScenario, (Component), (), (),
                         (_button, _starsMessage, _categories, _count, _miniGameId))
};

} // namespace Ruridid
