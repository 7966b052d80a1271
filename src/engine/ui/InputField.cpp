/*
 * Edits a line or block of text held as UTF-8, with the caret and all edit positions counted in
 * decoded characters, not bytes. Typing, deleting and SetText all pass through Replace, which
 * filters the input, updates the label and caret, and then reports a change. Once a frame
 * OnLateUpdate brings the marks, the caret and the label's position in line with that state.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Errors.h"
#include "engine/base/Utf8.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

constexpr double kBlinkSeconds = 1.1;

} // namespace

void InputField::SetText(std::string_view text) {
    Replace(0, Utf8::Length(_text), text);
}

bool InputField::IsFocused() const {
    return Input::Current().Focus() == this;
}

void InputField::Focus() {
    Input::Current().SetFocus(this);
    MoveCaret(Utf8::Length(_text));
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    Focus();
    // Comes after Focus, which puts the caret at the end; the tapped place then overrides that.
    if (const std::optional<Vec2> point = ScreenToLocal(label->Object(), event.position))
        MoveCaret(label->Layout().CaretAt(*point));
}

void InputField::OnKey(Key key) {
    const TextLayout& layout = label->Layout();
    const Rect here = layout.Caret(_caret);
    const auto moveTo = [&](float x, float lines) {
        // Up and Down aim one caret height above or below the middle of the present caret, at the
        // same x.
        MoveCaret(layout.CaretAt({x, here.Center().y + lines * here.Height()}));
    };
    switch (key) {
        // At the start of the text the count becomes 0 and nothing is removed; with the caret at
        // 3, it removes the character at 2.
        case Key::Backspace: return Replace(std::max(_caret - 1, 0), std::min(_caret, 1), "");
        case Key::Delete: return Replace(_caret, 1, "");
        case Key::Left: return MoveCaret(_caret - 1);
        case Key::Right: return MoveCaret(_caret + 1);
        case Key::Up: return moveTo(here.min.x, 1);
        case Key::Down: return moveTo(here.min.x, -1);
        // Aims just outside the text's bounds at the caret's own height, to reach the end of that
        // line rather than of the whole text.
        case Key::Home: return moveTo(layout.bounds.min.x - 1, 0);
        case Key::End: return moveTo(layout.bounds.max.x + 1, 0);
        case Key::Enter: return multiline ? OnText("\n") : Blur();
        case Key::Tab:
        case Key::Escape: return Blur();
    }
}

void InputField::Validate() {
    if (!label || !caret || !label->Object().Find<UiRect>())
        throw ContentError("it needs a label with a UiRect, and a caret");
}

void InputField::OnCreate() {
    Control::OnCreate();
    label->rich = false;
    label->wrap = label->breakWords = multiline;
    label->align = TextAlign::Left;
    label->verticalAlign = multiline ? TextVerticalAlign::Top : TextVerticalAlign::Middle;
    // Sets the label directly, so the initial text raises no valueChanged.
    label->SetText(_text);
    if (Text* hint = placeholder ? placeholder->Find<Text>() : nullptr)
        hint->verticalAlign = label->verticalAlign;
}

void InputField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void InputField::OnLateUpdate() {
    if (IsFocused() && !IsInteractable())
        Blur();
    const bool focused = IsFocused();
    if (placeholder)
        placeholder->SetActive(_text.empty());
    if (focusMark)
        focusMark->SetActive(focused);
    // Shows for the first 0.66 of every 1.1 seconds, counted from the last caret move, so the
    // caret is visible right after each keystroke.
    caret->Object().SetActive(focused &&
                              std::fmod(Time::UnscaledNow() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds * 0.6);

    // Without focus, index 0 brings the start of the text back into sight.
    const Rect caretRect = label->Layout().Caret(focused ? _caret : 0);
    caret->pos = caretRect.Center() - label->Object().Get<UiRect>().LocalRect().Center();
    caret->size.y = caretRect.Height() * 0.85f;
    KeepInSight(caretRect);
}

void InputField::Replace(int start, int count, std::string_view typed) {
    std::u32string characters = Utf8::Decode(_text), added = Utf8::Decode(typed);
    // Drops control characters, including tabs; a newline passes only in a multiline field.
    std::erase_if(added, [&](char32_t c) { return (c < U' ' || c == 0x7F) && !(multiline && c == U'\n'); });
    characters.erase(size_t(start), size_t(count));
    // Measured after the removal, so replaced characters free their room. With a limit of 5 and 4
    // characters left, "abc" adds only "a". The std::max covers text already over the limit.
    if (maxLength > 0)
        added = added.substr(0, size_t(std::max(maxLength - int(characters.size()), 0)));
    characters.insert(size_t(start), added);

    const std::string earlier = std::exchange(_text, Utf8::Encode(characters));
    label->SetText(_text);
    MoveCaret(start + int(added.size()));
    // Raised last, so that listeners find the text, label and caret already up to date.
    if (_text != earlier)
        valueChanged(_text);
}

void InputField::MoveCaret(int index) {
    _caret = std::clamp(index, 0, Utf8::Length(_text));
    _caretMovedAt = Time::UnscaledNow();
}

void InputField::Blur() {
    if (IsFocused())
        Input::Current().SetFocus(nullptr);
}

void InputField::KeepInSight(const Rect& caretRect) {
    SceneObject& object = label->Object();
    const Rect room = object.Get<UiRect>().LocalRect(), used = label->Layout().bounds;
    Vec2 shift = object.LocalPosition();
    if (multiline) {
        shift.y = std::clamp(shift.y, 0.f, std::max(room.min.y - used.min.y, 0.f));
        shift.y = std::max(std::min(shift.y, room.max.y - caretRect.max.y), room.min.y - caretRect.min.y);
    } else {
        // The first step leaves no needless gap at the right, the second brings the caret in. In a
        // room from 0 to 100 with text to 150 and a caret from 130 to 132, a shift of 0 is allowed
        // at first, then becomes -32.
        shift.x = std::clamp(shift.x, std::min(room.max.x - used.max.x, 0.f), 0.f);
        shift.x = std::min(std::max(shift.x, room.min.x - caretRect.min.x), room.max.x - caretRect.max.x);
    }
    object.SetLocalPosition(shift);
}

} // namespace Ruridid
