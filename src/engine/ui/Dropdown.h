#pragma once

#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace Ruridid {

/// One choice out of a list that opens at a tap and closes at a choice, the back key or a tap elsewhere.
class Dropdown : public Control, public IPointerClickHandler, public IFocusHandler {
public:
    Dropdown() { pressScale = 1; }

    std::vector<std::string> options;
    /// Shows the chosen option.
    Ref<Text> label;
    /// Below this object, and active while open.
    Ref<SceneObject> list;
    /// Inactive in the list, with a Text on or below it; copied beside itself for each option.
    Ref<Button> item;

    Event<int> valueChanged;

    /// The index of the chosen option.
    int GetValue() const { return _value; }
    /// Held within the options.
    void SetValue(int value);
    void SetValueSilently(int value);

    bool IsOpen() const { return list->IsActive(); }
    void Open();
    void Close();
    /// One button for each option while open.
    const std::vector<Ref<Button>>& Items() const { return _items; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnFocusLost() override { Close(); }

protected:
    void Validate() override;
    void OnCreate() override;
    void OnDisable() override;

private:
    int _value = 0;
    std::vector<Ref<Button>> _items;

    BOOST_DESCRIBE_CLASS(Dropdown, (Control), (options, label, list, item), (), (_value))
};

} // namespace Ruridid
