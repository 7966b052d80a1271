/*
 * Turns a pointer's place along a track into a value between min and max, and shows it by moving
 * the anchors of the fill and handle.
 */
#include "engine/ui/Slider.h"

namespace Ruridid {

void Slider::SetValue(float value) {
    const float earlier = _value;
    SetValueSilently(value);
    if (_value != earlier)
        valueChanged(_value);
}

void Slider::SetValueSilently(float value) {
    // The std::max keeps the bounds ordered, as std::clamp requires, when max is below min.
    _value = std::clamp(wholeNumbers ? std::round(value) : value, min, std::max(min, max));
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Treats a press as a drag, so the value jumps to the pointer at once.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const UiRect* track = (handle ? *handle->Object().Parent() : Object()).FindInParents<UiRect>();
    if (!IsInteractable() || !track)
        return;
    const Rect range = track->LocalRect();
    // On a track from -100 to 100 with values 0 to 10, a pointer at 50 gives 7.5.
    if (const std::optional<Vec2> point = ScreenToLocal(track->Object(), event.position))
        SetValue(Lerp(min, max, InverseLerp(range.min.x, range.max.x, point->x)));
}

void Slider::OnCreate() {
    Control::OnCreate();
    SetValueSilently(_value);
}

void Slider::Show() {
    const float share = InverseLerp(min, max, _value);
    // Anchors that meet would stop the fill stretching.
    if (fill)
        fill->anchor.max.x = std::max(share, 1e-6f);
    if (handle)
        handle->anchor.min.x = handle->anchor.max.x = share;
}

} // namespace Ruridid
