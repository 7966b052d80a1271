#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace Ruridid {

/// A number shown, and chosen, along its rectangle from left to right. Not interactable, it is a progress bar.
class Slider : public Control, public IDragHandler {
public:
    Slider() { pressScale = 1; }

    float min = 0, max = 1;
    bool wholeNumbers = false;
    /// Stretched from its parent's left edge to the value.
    Ref<UiRect> fill;
    /// Anchored at the value in its parent, whose width is the pointer's range too.
    Ref<UiRect> handle;

    Event<float> valueChanged;

    float GetValue() const { return _value; }
    /// Held between the ends.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override { Show(); }

private:
    void Show();

    float _value = 0;

    BOOST_DESCRIBE_CLASS(Slider, (Control), (min, max, wholeNumbers, fill, handle), (), (_value))
};

} // namespace Ruridid
