#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"

namespace Ruridid {

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
public:
    /// Whether a tap may switch off the one that is on.
    bool allowNone = false;

    BOOST_DESCRIBE_CLASS(ToggleGroup, (Component), (allowNone), (), ())
};

/// A switch, check box or, below a ToggleGroup, one of several choices.
class Toggle : public Control, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Fades in while the toggle is on.
    Ref<Renderer> mark;
    /// Slides from `-knobTravel` to `knobTravel`.
    Ref<SceneObject> knob;
    float knobTravel = 0;

    Event<bool> valueChanged;

    bool IsOn() const { return _on; }
    /// Switching on first switches off the rest of its group.
    void SetOn(bool value) { Set(value, true); }
    void SetOnSilently(bool value) { Set(value, false); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit(const PointerEvent& event) override { OnPointerClick(event); }

protected:
    void OnEnable() override;
    void OnStart() override { Show(_on); }
    void OnUpdate() override;

private:
    ToggleGroup* Group() const;
    void Set(bool value, bool notify);
    void Show(float amount);

    bool _on = false;
    float _shown = 0;

    BOOST_DESCRIBE_CLASS(Toggle, (Control), (mark, knob, knobTravel), (), (_on))
};

} // namespace Ruridid
