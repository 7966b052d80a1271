#pragma once

#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace Ruridid {

/// A box for typing into, on one line or several. A tap gives it the keyboard and places the caret.
class InputField : public Control, public IPointerClickHandler, public IFocusHandler {
public:
    InputField() { pressScale = 1; }

    bool multiline = false;
    /// In characters; 0 sets no limit.
    int maxLength = 0;
    /// Its rectangle is the room for the text. It is moved to keep the caret in sight, so clip its parent.
    Ref<Text> label;
    /// A child of the label.
    Ref<UiRect> caret;
    /// Active while the field is empty, and while it has the keyboard.
    Ref<SceneObject> placeholder, focusMark;

    Event<const std::string&> valueChanged;
    /// Raised when the field gives up the keyboard.
    Event<> editingEnded;

    const std::string& GetText() const { return _text; }
    /// Drops what cannot be typed here, and puts the caret at the end.
    void SetText(std::string_view text);
    bool IsFocused() const;
    void Focus();

    void OnPointerClick(const PointerEvent& event) override;
    bool WantsText() const override { return true; }
    void OnText(std::string_view text) override { Replace(_caret, 0, text); }
    void OnKey(Key key) override;
    void OnFocusLost() override { editingEnded(); }

protected:
    void Validate() override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void Replace(int start, int count, std::string_view typed);
    void MoveCaret(int index);
    void Blur();
    void KeepInSight(const Rect& caretRect);

    std::string _text;
    int _caret = 0;
    double _caretMovedAt = 0;

    BOOST_DESCRIBE_CLASS(InputField, (Control), (multiline, maxLength, label, caret, placeholder, focusMark), (),
                         (_text))
};

} // namespace Ruridid
