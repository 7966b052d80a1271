#pragma once

#include "core/animation/StateIndexAnimator.h"
#include "map/scenario/MapSteps.h"

namespace Ruridid {

class UIToggleAnimatorState;
class UITrainersController;

/// Refreshes a page when the outermost level of the menu, on its object, enters it. A page may be left out.
class MenuStatesRouter : public Component {
    void OnCreate() override;
    void OnStateIndexChanged(StateIndexAnimator& sender, StateIndexChangedArgs args);

    int _settingsStateIndex = 3, _rewardsStateIndex = 2, _gamesStateIndex = 0;
    Ref<IRewardsPage> _rewardsController;
    Ref<IRewardsNotification> _notificationController;
    Ref<UIToggleAnimatorState> _rewardsToggle;
    Ref<ISettingsPage> _settingsController;

    BOOST_DESCRIBE_CLASS(MenuStatesRouter, (Component), (), (),
                         (_settingsStateIndex, _rewardsStateIndex, _gamesStateIndex, _rewardsController,
                          _notificationController, _rewardsToggle, _settingsController))
};

/// Opens the lessons at the current one whenever the games level, on its object, turns to them.
class GamesStatesRouter : public Component {
    void OnCreate() override;
    void OnStateIndexChanged(StateIndexAnimator& sender, StateIndexChangedArgs args);

    int _trainerStateIndex = 1;
    Ref<UITrainersController> _runtimeTrainers;

    BOOST_DESCRIBE_CLASS(GamesStatesRouter, (Component), (), (), (_trainerStateIndex, _runtimeTrainers))
};

} // namespace Ruridid
