#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/DrawScope.h"

namespace Ruridid {

/// What all controls share: they can be switched off, and they dip under the finger and spring back, also while time
/// is stopped. The pointer reaches one through its rectangle, an image on or below it, or a collider.
class Control : public DrawScope, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    /// The scale while pressed; 1 for no motion.
    float pressScale = 0.9f;
    /// How much of it shows while it is not interactable.
    float idleAlpha = 1;

    /// Raised when a finger comes down on it while it is interactable.
    Event<> pressed;

    /// Also false while disabled, inactive, or below a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Apply(DrawState& state) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool _isPressed = false;
    float _scale = 1, _scaleSpeed = 0, _alpha = 1;

    BOOST_DESCRIBE_CLASS(Control, (DrawScope), (interactable, pressScale, idleAlpha), (), ())
};

/// Something to tap, in the interface or in the world.
class Button : public Control, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> click;

    /// Raises `click` if the button is interactable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnSubmit(const PointerEvent&) override { Click(); }

    BOOST_DESCRIBE_CLASS(Button, (Control), (), (), ())
};

/// `value` moved towards `target` by one frame's share of an ease that takes about `seconds` of real time.
float EaseTowards(float value, float target, float seconds);

} // namespace Ruridid
