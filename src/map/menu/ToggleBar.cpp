/*
 * Joins tabs to a menu level in both directions. A toggle that turns on passes its index to the
 * bar, which sets the animator; when the menu's path changes, the listener makes the toggles
 * follow the animator's index. The bar therefore stays right whether a tap or code moved the menu.
 */
#include "map/menu/ToggleBar.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "engine/ui/Toggle.h"
#include "map/MapEvents.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void UIToggleStateIndex::OnCreate() {
    Object().Get<Toggle>().valueChanged += Bind(this, [this](bool isOn) {
        // When one tab replaces another, the old one turns off too; only the one turning on may
        // choose the state.
        if (isOn)
            stateIndexChanged(_stateIndex);
    });
}

void UIToggleStateIndex::SetOn(bool value) {
    Object().Get<Toggle>().SetOn(value);
}

void UIToggleAnimatorState::OnCreate() {
    // Comes first because it fills `_toggles` for the loop below, and because handlers added
    // afterwards don't pass the starting choice on to the animator.
    ResetToDefault();
    for (const Ref<UIToggleStateIndex>& toggle : _toggles)
        toggle->stateIndexChanged += Bind(this, &UIToggleAnimatorState::StateIndexChanged);
}

void UIToggleAnimatorState::ResetToDefault() {
    const std::vector<UIToggleStateIndex*> toggles = Object().FindAllInChildren<UIToggleStateIndex>();
    _toggles.assign(toggles.begin(), toggles.end());
    // The default goes on before the others go off, so a group is not asked to be without a
    // choice.
    _defaultToggle->SetOn(true);
    for (UIToggleStateIndex* toggle : toggles)
        toggle->SetOn(toggle == _defaultToggle.Get());
}

// With toggles for 0, 1 and 2 and the animator at 1, the first pass turns 1 on and the second
// turns 0 and 2 off.
void UIToggleAnimatorState::ResetToStateIndex() {
    const int stateIndex = Object().Get<StateIndexAnimator>().GetStateIndex();
    // The right one goes on first, since a group may refuse to be left with none.
    for (const bool on : {true, false})
        for (const Ref<UIToggleStateIndex>& toggle : _toggles)
            if (toggle->IsStateIndex(stateIndex) == on)
                toggle->SetOn(on);
}

void UIToggleAnimatorState::StateIndexChanged(int value) {
    Object().Get<StateIndexAnimator>().SetStateIndex(value);
}

void UIToggleAnimatorNavigationListener::OnCreate() {
    _eventBus->Subscribe<UINavigationBusEvent>(
        Bind(this, [this](const UINavigationBusEvent&) { Object().Get<UIToggleAnimatorState>().ResetToStateIndex(); }));
}

void UIToggleAnimator::OnCreate() {
    auto& toggle = Object().Get<Toggle>();
    auto& animator = Object().Get<BoolAnimator>();
    toggle.valueChanged += Bind(&animator, &BoolAnimator::SetValue);
    // The bar above is created first, and has switched its toggles by now.
    animator.SetValue(toggle.IsOn());
}

} // namespace Ruridid
