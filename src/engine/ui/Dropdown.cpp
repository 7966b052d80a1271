/*
 * Opens a list by copying an inactive template once per option, and destroys the copies on
 * closing. A click on a copy closes the list and goes through SetValue, which raises valueChanged
 * only if the clamped index differs.
 */
#include "engine/ui/Dropdown.h"

#include "engine/base/Errors.h"
#include "engine/ui/UiLayout.h"

namespace Ruridid {

void Dropdown::SetValue(int value) {
    const int earlier = _value;
    SetValueSilently(value);
    if (_value != earlier)
        valueChanged(_value);
}

void Dropdown::SetValueSilently(int value) {
    // The inner std::max keeps the upper bound at 0 without options, as std::clamp needs ordered
    // bounds. With three options, 7 becomes 2.
    _value = std::clamp(value, 0, std::max(int(options.size()) - 1, 0));
    label->SetText(options.empty() ? "" : options[size_t(_value)]);
}

void Dropdown::Open() {
    if (IsOpen())
        return;
    for (int index = 0; const std::string& option : options) {
        SceneObject& copy = item->Object().Instantiate(*item->Object().Parent());
        copy.FindInChildren<Text>()->SetText(option);
        // The capture's index++ runs once per copy, so each button keeps its own index.
        _items.emplace_back(copy.Get<Button>())->click += Bind(this, [this, chosen = index++] {
            Close();
            SetValue(chosen);
        });
        copy.SetActive(true);
    }
    list->SetActive(true);
    UiLayout::Rebuild(*list);
    Input::Current().SetFocus(this);
}

void Dropdown::Close() {
    list->SetActive(false);
    // The exchange empties _items first, so a nested Close finds no buttons to destroy twice.
    for (const Ref<Button>& button : std::exchange(_items, {})) {
        button->Object().SetActive(false);
        button->Object().Destroy();
    }
    // Focus that has already moved to another control stays there.
    if (Input& input = Input::Current(); input.Focus() == this)
        input.SetFocus(nullptr);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsOpen())
        Close();
    else if (IsInteractable())
        Open();
}

void Dropdown::Validate() {
    if (!label || !list || !item || !item->Object().FindInChildren<Text>())
        throw ContentError("it needs a label, a list and an item with a text");
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    SetValueSilently(_value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

} // namespace Ruridid
