/*
 * Clicks and code both change the state through `Set`, which also keeps the group's rule, while
 * the picture follows on its own: `OnUpdate` eases `_shown` towards the state and `Show` writes it
 * to the mark and the knob.
 */
#include "engine/ui/Toggle.h"

namespace Ruridid {

void Toggle::OnPointerClick(const PointerEvent&) {
    const ToggleGroup* group = Group();
    if (IsInteractable() && !(_on && group && !group->allowNone))
        SetOn(!_on);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    Show(_on);
}

void Toggle::OnUpdate() {
    Control::OnUpdate();
    if (_shown != float(_on))
        Show(EaseTowards(_shown, _on, 0.15f));
}

ToggleGroup* Toggle::Group() const {
    ToggleGroup* group = Object().FindInParents<ToggleGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

void Toggle::Set(bool value, bool notify) {
    if (std::exchange(_on, value) == value)
        return;
    // The others are set to false, which skips this branch, so the recursion stops there and their
    // listeners hear before this toggle's.
    if (const ToggleGroup* group = Group(); group && value)
        for (Toggle* other : group->Object().FindAllInChildren<Toggle>(Inactive::Include))
            if (other != this && other->Group() == group)
                other->Set(false, notify);
    if (notify)
        valueChanged(value);
}

void Toggle::Show(float amount) {
    _shown = amount;
    if (mark)
        mark->color.a = amount;
    if (knob)
        knob->SetLocalPosition(Vec2(Lerp(-knobTravel, knobTravel, amount), knob->LocalPosition().y));
}

} // namespace Ruridid
