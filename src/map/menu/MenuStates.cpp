/*
 * Builds menu levels on top of StateIndexAnimator, whose index is the one record of the state
 * shown. A level makes a runtime switcher for each of its states; names from a path find a
 * switcher, which moves the animator, and the current state is read back by comparing indices.
 * Buttons set the index directly, so taps and paths meet in the same animator.
 */
#include "map/menu/MenuStates.h"

#include "core/animation/BoolAnimator.h"
#include "engine/ui/Button.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

// Keeps a pointer into the level's `_states`, so that vector must not change once the switchers
// are made. The click handlers capture the animator and the index, not this object, because the
// switchers lie in a growing vector that may move them.
UIMenuStateRuntimeSwitcher::UIMenuStateRuntimeSwitcher(const UIMenuStateInfo& stateInfo, StateIndexAnimator& animator)
    : _stateInfo(&stateInfo), _animator(animator) {
    for (const Ref<Button>& button : stateInfo.Buttons())
        button->click +=
            Bind(&animator, [&animator, index = stateInfo.StateIndex()] { animator.SetStateIndex(index); });
}

void UIMenuStateRuntimeSwitcher::Switch(bool immediately) const {
    if (immediately)
        _animator->SetStateImmediately(_stateInfo->StateIndex(), _stateInfo->StateName());
    else
        _animator->SetStateIndex(_stateInfo->StateIndex());
}

void UIMenuIndexAnimatorSwitch::Validate() {
    // An animated switch uses only the index, so a name that the animator lacks would otherwise go
    // unnoticed until an immediate switch.
    for (const UIMenuStateInfo& state : _states)
        Object().Get<StateIndexAnimator>().GetAnimator().RequireState(state.StateName());
}

void UIMenuIndexAnimatorSwitch::OnCreate() {
    for (const UIMenuStateInfo& state : _states)
        _switchers.emplace_back(state, Object().Get<StateIndexAnimator>());
}

// Where two states share a name, the first one wins.
const UIMenuStateRuntimeSwitcher* UIMenuIndexAnimatorSwitch::FindSwitcher(std::string_view stateName) const {
    for (const UIMenuStateRuntimeSwitcher& switcher : _switchers)
        if (switcher.StateInfo().StateName() == stateName)
            return &switcher;
    return nullptr;
}

IUIMenuStatesSwitch* UIMenuIndexAnimatorSwitch::Switch(const std::string& stateName, bool immediately) {
    const UIMenuStateRuntimeSwitcher* switcher = FindSwitcher(stateName);
    if (!switcher)
        return nullptr;
    switcher->Switch(immediately);
    return switcher->StateInfo().ChildSwitch();
}

UIMenuCurrentState UIMenuIndexAnimatorSwitch::FindCurrentState() {
    for (const UIMenuStateRuntimeSwitcher& switcher : _switchers)
        if (switcher.IsSelected())
            return {switcher.StateInfo().StateName(), switcher.StateInfo().ChildSwitch()};
    // An index that belongs to no listed state gives an empty name and no lower level, which ends
    // the path here.
    return {};
}

void UIMenuStateSwitch::OnCreate() {
    _button->click += Bind(this, [this] { Object().Get<StateIndexAnimator>().SetStateIndex(_stateIndex); });
}

void UIMenuStateSwitch::Switch() {
    Object().Get<StateIndexAnimator>().SetStateImmediately(_stateIndex, _stateName);
}

void WorldStatesSwitcher::OnCreate() {
    _sourceAnimator->stateIndexChanged += Bind(this, &WorldStatesSwitcher::OnStateIndexChanged);
}

void WorldStatesSwitcher::OnStateIndexChanged(StateIndexAnimator&, StateIndexChangedArgs args) {
    // With the default list of 2, index 2 sets the value to true and index 1 to false. The bus
    // gets the change in either case.
    _worldAnimator->SetValue(std::ranges::find(_states, args.stateIndex) != _states.end());
    _eventBus->Send(args);
}

} // namespace Ruridid
