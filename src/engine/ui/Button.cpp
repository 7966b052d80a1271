/*
 * Runs the press spring and the fade of controls. Pointer events set the pressed state and kick
 * the scale; OnUpdate then drives scale and alpha to their targets, handing the scale to the
 * object, while Apply multiplies the alpha into the draw state.
 */
#include "engine/ui/Button.h"

#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"

namespace Ruridid {
namespace {

// Damping below 2 * sqrt(900) = 60 lets the scale overshoot and swing before it settles.
constexpr float kStiffness = 900, kDamping = 22, kLongestSpringStep = 1.f / 120;

} // namespace

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable && IsActiveAndEnabled();
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable())
        return;
    _isPressed = true;
    _scale = Lerp(_scale, pressScale, 0.7f);
    _scaleSpeed = 0;
    pressed();
}

void Control::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
}

void Control::Apply(DrawState& state) const {
    state.alpha *= _alpha;
}

void Control::OnCreate() {
    if (UiRect* rect = Object().Find<UiRect>())
        rect->catchesPointer = true;
}

void Control::OnEnable() {
    _alpha = interactable ? 1 : idleAlpha;
}

void Control::OnDisable() {
    _isPressed = false;
    _scale = _alpha = 1;
    _scaleSpeed = 0;
    Object().SetSqueeze(1);
}

void Control::OnUpdate() {
    _alpha = EaseTowards(_alpha, interactable ? 1 : idleAlpha, 0.15f);
    const float target = _isPressed ? pressScale : 1;
    if (_scale == target && _scaleSpeed == 0)
        return;
    // Long frames are cut into short steps to keep the spring stable; 1/60 s takes two.
    for (float left = Time::UnscaledDelta(); left > 0; left -= kLongestSpringStep) {
        const float step = std::min(left, kLongestSpringStep);
        _scaleSpeed += ((target - _scale) * kStiffness - _scaleSpeed * kDamping) * step;
        _scale += _scaleSpeed * step;
    }
    // Snapping to rest lets the early return above skip later frames.
    if (std::abs(target - _scale) < 1e-3f && std::abs(_scaleSpeed) < 1e-2f) {
        _scale = target;
        _scaleSpeed = 0;
    }
    Object().SetSqueeze(_scale);
}

void Button::Click() {
    if (IsInteractable())
        click();
}

float EaseTowards(float value, float target, float seconds) {
    if (std::abs(target - value) < 2e-3f)
        return target;
    // After `seconds`, exp(-3) or about 5% of the way is left, whatever the frame rate.
    return Lerp(value, target, 1 - std::exp(-3 * Time::UnscaledDelta() / seconds));
}

} // namespace Ruridid
