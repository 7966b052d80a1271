/*
 * Both routers subscribe to the StateIndexAnimator on their own object and compare the new index
 * with indices from their data, so those must agree with the states of that level.
 */
#include "map/menu/MenuRouters.h"

#include "map/lessons/UITrainersController.h"
#include "map/menu/ToggleBar.h"

namespace Ruridid {

void MenuStatesRouter::OnCreate() {
    Object().Get<StateIndexAnimator>().stateIndexChanged += Bind(this, &MenuStatesRouter::OnStateIndexChanged);
}

void MenuStatesRouter::OnStateIndexChanged(StateIndexAnimator&, StateIndexChangedArgs args) {
    // The tabs go back to their default before the progress is shown. Each reference is tested by
    // itself, so a missing one skips only its own step.
    if (args.stateIndex == _rewardsStateIndex) {
        if (_rewardsToggle)
            _rewardsToggle->ResetToDefault();
        if (_rewardsController)
            _rewardsController->ShowProgress();
    }
    if (args.stateIndex == _gamesStateIndex && _notificationController)
        _notificationController->UpdateNotification();
    if (args.stateIndex == _settingsStateIndex && _settingsController)
        _settingsController->Refresh();
}

void GamesStatesRouter::OnCreate() {
    Object().Get<StateIndexAnimator>().stateIndexChanged += Bind(this, &GamesStatesRouter::OnStateIndexChanged);
}

void GamesStatesRouter::OnStateIndexChanged(StateIndexAnimator&, StateIndexChangedArgs args) {
    // Whatever lesson or list was left open gives way to the current lesson's panel, without
    // animation.
    if (args.stateIndex == _trainerStateIndex)
        _runtimeTrainers->SwitchCurrentTrainerImmediately();
}

} // namespace Ruridid
