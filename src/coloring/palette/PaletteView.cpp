/*
 * Builds the colour buttons, keeps track of the chosen one and tells listeners through select. A
 * layout has a factory make each button; PaletteView then lists it and hooks its click. Clicks and
 * SelectUnpaintedButton both end in ColorButtonOnClick, which deselects the old button before it
 * announces the new one. PalettePagedView adds pages through the create, select and dispose hooks,
 * moving buttons between a visible and an invisible root. PaletteActiveColorView listens to select
 * and mirrors the chosen button.
 */
#include "coloring/palette/PaletteView.h"

#include "coloring/rle/ColoringRuntimeAreas.h"
#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/render/Renderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace Ruridid::Coloring {

void ColorButtonAnimator::SetSelected(bool value) {
    if (_selected)
        _selected->SetValue(value);
}

void ColorButtonAnimator::SetComplete(bool value) {
    if (_complete)
        _complete->SetValue(value);
}

void ColorButtonAnimator::SetTextVisible(bool value) {
    if (_textVisibility)
        _textVisibility->SetValue(value);
}

void ColorButton::Initialize(std::string colorName, RGBAColor color) {
    _colorName = std::move(colorName);
    _color = color;
    for (const auto& image : _fillImages)
        if (image)
            image->color = color.ToColor();
    // The flag is cleared here, so a caller that wants a finished button must set it after
    // Initialize, as CreatePaletteButtons does.
    isCompleted = false;
}

// Changes only the look; isCompleted, which blocks clicks, is set by the caller.
void ColorButton::CompleteAnimation() {
    _animator->SetComplete(true);
    _animator->SetSelected(false);
    _animator->SetTextVisible(false);
}

void ColorButton::Select() {
    _animator->SetSelected(true);
}

void ColorButton::Deselect() {
    _animator->SetSelected(false);
}

ColorButton& ColorButtonFactory::Instantiate() const {
    SceneObject& made = _colorButtonPrefab->Object().Instantiate(*_buttonRoot);
    made.SetLocalPosition(Vec3(0));
    made.SetActive(true);
    return made.Get<ColorButton>();
}

ColorButton& ColorButtonMultiLayout::CreateColorButton() {
    const int count = int(_colorButtonFactories.size());
    // The remainder picks the factory: with three of them the fourth button has index 3, and 3 % 3
    // = 0 returns to the first. The list must not be empty, since its size is the divisor.
    ColorButton& button = _colorButtonFactories[size_t(_factoryIndex % count)]->Instantiate();
    ++_factoryIndex;
    return button;
}

// PaletteView

ColorButton& PaletteView::CreateColorButton() {
    ColorButton& button = _colorButtonLayout->CreateColorButton();
    _buttons.emplace_back(button);
    // The handler holds a Ref and tests it, so a click does nothing once the button has gone.
    button.GetButton().click += [this, target = Ref(&button)] {
        if (target)
            ColorButtonOnClick(*target);
    };
    OnButtonCreate(button);
    return button;
}

void PaletteView::ColorButtonOnClick(ColorButton& colorButton) {
    if (colorButton.isCompleted)
        return;
    if (ColorButton* selected = SelectedButton())
        selected->Deselect();
    // Stored before the event goes out, so a listener that calls SelectedButton already gets the
    // new button.
    _selectedButton = colorButton;
    colorButton.Select();
    select(colorButton);
}

void PaletteView::SelectUnpaintedButton() {
    // The hook runs first so that a paged palette can turn its page. The search then goes in
    // creation order; when every button is finished, the choice stays as it was.
    OnSelectUnpainted();
    for (const auto& button : _buttons)
        if (button && !button->isCompleted) {
            ColorButtonOnClick(*button);
            return;
        }
}

void PaletteView::CreatePaletteButtons(const ColoringRuntimeAreas& areas) {
    Dispose();
    for (const RGBAColor color : areas.GetColors()) {
        ColorButton& button = CreateColorButton();
        button.Initialize("", color);
        // A colour whose every area was too small to play is painted from the start.
        if (areas.IsColorComplete(color)) {
            button.isCompleted = true;
            button.CompleteAnimation();
        }
    }
}

ColorButton* PaletteView::SelectedButton() const {
    // Dispose does not reset _selectedButton, so a button counts as chosen only while it is still
    // in _buttons.
    const bool live = std::ranges::find(_buttons, _selectedButton) != _buttons.end();
    return live ? _selectedButton.Get() : nullptr;
}

ColorButton* PaletteView::GetButton(std::string_view colorName) const {
    for (const auto& button : _buttons)
        if (button && button->ColorName() == colorName)
            return button.Get();
    return nullptr;
}

ColorButton* PaletteView::GetAvailableButton() const {
    for (const auto& button : _buttons)
        if (button && button->IsAvailable())
            return button.Get();
    return nullptr;
}

void PaletteView::SetColorTitle(RGBAColor color, const std::string& title) {
    for (const auto& button : _buttons)
        if (button && button->GetColor() == color) {
            if (Text* text = button->TextMesh())
                text->SetText(title);
            button->Animator().SetTextVisible(true);
        }
}

void PaletteView::Dispose() {
    for (const auto& button : _buttons)
        if (button) {
            button->GetButton().click.Clear();
            button->Object().Destroy();
        }
    _buttons.clear();
    // Makes a layout with several factories begin the next set at its first one.
    _colorButtonLayout->ResetLayout();
    OnDispose();
}

// PalettePage

bool PalettePage::IsComplete() const {
    // A button that has gone counts as finished, so it cannot hold the page back.
    return std::ranges::all_of(buttons, [](const auto& button) { return !button || button->isCompleted; });
}

void PalettePage::SetTextVisible(bool value) const {
    for (const auto& button : buttons)
        if (button && button->TextMesh())
            button->TextMesh()->Object().SetActive(value);
}

void PalettePage::SetParent(SceneObject& parent) const {
    for (const auto& button : buttons)
        if (button)
            button->Object().SetParent(&parent);
}

// PalettePagedView

void PalettePagedView::OnButtonCreate(ColorButton& button) {
    // With a limit of 4, ten buttons make pages of 4, 4 and 2.
    if (_pages.empty() || std::ssize(_pages.back().buttons) >= _pageLimit)
        _pages.emplace_back();
    _pages.back().buttons.emplace_back(button);
    // Until the first page is shown, every button waits out of sight.
    if (_pageIndex < 0 && _invisibleRoot)
        button.Object().SetParent(_invisibleRoot.Get());
}

void PalettePagedView::OnSelectUnpainted() {
    // ssize is signed, which lets the starting index of -1 pass this test; compared with an
    // unsigned size it would become a huge number and the first page would not show.
    if (_pageIndex >= std::ssize(_pages))
        return;
    if (_pageIndex == -1) {
        _pageIndex = 0;
    } else {
        if (!_pages[size_t(_pageIndex)].IsComplete())
            return;
        // With two pages the index goes from -1 to 0, 1 and then 2, one past the end. The last
        // page stays in view, and later calls stop at the first test.
        if (++_pageIndex >= std::ssize(_pages))
            return;
    }
    SetVisiblePage(_pageIndex);
    if (_turnAnimator)
        _turnAnimator->Run();
}

// Leaves _pageIndex alone. It reports the live buttons of every page, even those whose visibility
// stays the same.
void PalettePagedView::SetVisiblePage(int pageIndex) {
    for (int i = 0; i < std::ssize(_pages); ++i) {
        const bool visible = i == pageIndex;
        _pages[size_t(i)].SetParent(visible ? *_visibleRoot : *_invisibleRoot);
        for (const auto& button : _pages[size_t(i)].buttons)
            if (button)
                OnVisibleChanged(*button, visible);
    }
}

void PalettePagedView::OnDispose() {
    _pages.clear();
    _pageIndex = -1;
}

// PaletteActiveColorView

void PaletteActiveColorView::OnCreate() {
    _palette->select += Bind(this, &PaletteActiveColorView::OnSelect);
}

void PaletteActiveColorView::OnSelect(ColorButton& button) {
    if (_image)
        _image->color = button.GetColor().ToColor();
    // The title is read at the moment of choosing, so a later SetColorTitle shows here only at the
    // next select. Without a Text on both sides the previous title stays.
    if (_text && button.TextMesh())
        _text->SetText(button.TextMesh()->text);
    if (_triggerAnimator)
        _triggerAnimator->Run();
}

void PaletteActiveColorView::Hide() {
    if (_hideTriggerAnimator)
        _hideTriggerAnimator->Run();
}

} // namespace Ruridid::Coloring
