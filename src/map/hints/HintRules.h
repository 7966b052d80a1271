#pragma once

#include "map/hints/GameMapHints.h"

// When the map's hints show, and what they point at.

namespace Ruridid {

class RewardsOrder;
class RewardsUIController;
class RuntimeTrainers;
class UISelectedTrainerController;
class UserProgressConfig;

/// Holds while the selected lesson has a game to play, until the course reaches the given lesson and game.
class GameMapLessonNextCondition : public GameMapHintCondition {
public:
    bool CheckCondition() override;

private:
    int _trainerIndex = 1;
    int _trainerGameIndex = 1;
    Inject<RuntimeTrainers> _runtimeTrainers;

    BOOST_DESCRIBE_CLASS(GameMapLessonNextCondition, (Component), (), (),
                         (_trainerIndex, _trainerGameIndex, _runtimeTrainers))
};

/// The next game of the selected lesson.
class GameMapLessonNextTarget : public GameMapHintTarget {
public:
    std::optional<GameHintArgs> GetHintArgs() override;

private:
    float _rotation = 0;
    Inject<UISelectedTrainerController> _selectedTrainer;

    BOOST_DESCRIBE_CLASS(GameMapLessonNextTarget, (Component), (), (), (_rotation, _selectedTrainer))
};

/// Holds while some reward has been earned and not opened.
class GameMapNextRewardCondition : public GameMapHintCondition {
public:
    bool CheckCondition() override;

private:
    Inject<RewardsOrder> _rewardsOrder;
    Inject<UserProgressConfig> _userProgress;

    BOOST_DESCRIBE_CLASS(GameMapNextRewardCondition, (Component), (), (), (_rewardsOrder, _userProgress))
};

/// The card of the first such reward.
class GameMapNextRewardTarget : public GameMapHintTarget {
public:
    std::optional<GameHintArgs> GetHintArgs() override;

private:
    float _rotation = 0;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<UserProgressConfig> _userProgress;
    Inject<RewardsUIController> _rewardsUIController;

    BOOST_DESCRIBE_CLASS(GameMapNextRewardTarget, (Component), (), (),
                         (_rotation, _rewardsOrder, _userProgress, _rewardsUIController))
};

} // namespace Ruridid
