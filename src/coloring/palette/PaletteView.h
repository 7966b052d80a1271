#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "imaging/pixels/RGBAColor.h"

namespace Ruridid {
class BoolAnimator;
class Button;
class Renderer;
class Text;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Coloring {

class ColoringRuntimeAreas;

/// How a colour button shows that it is chosen, finished, or has its title.
class ColorButtonAnimatorBase : public Component {
public:
    virtual void SetSelected(bool value) = 0;
    virtual void SetComplete(bool value) = 0;
    virtual void SetTextVisible(bool value) = 0;

    BOOST_DESCRIBE_CLASS(ColorButtonAnimatorBase, (Component), (), (), ())
};

class ColorButtonAnimator : public ColorButtonAnimatorBase {
public:
    void SetSelected(bool value) override;
    void SetComplete(bool value) override;
    void SetTextVisible(bool value) override;

private:
    Ref<BoolAnimator> _selected, _complete, _textVisibility;

    BOOST_DESCRIBE_CLASS(ColorButtonAnimator, (ColorButtonAnimatorBase), (), (),
                         (_selected, _complete, _textVisibility))
};

/// One colour of the palette: a well of paint, perhaps with a letter or a syllable on it.
class ColorButton : public Component {
public:
    const std::string& ColorName() const { return _colorName; }
    RGBAColor GetColor() const { return _color; }
    Button& GetButton() const { return *_button; }
    ColorButtonAnimatorBase& Animator() const { return *_animator; }
    Text* TextMesh() const { return _textMesh.Get(); }
    /// True when the button's object is inactive.
    bool IsAvailable() const { return !Object().IsActive(); }

    void Initialize(std::string colorName, RGBAColor color);
    void CompleteAnimation();
    void Select();
    void Deselect();

    /// Every area or part of the colour is painted; set by the picture's controller.
    bool isCompleted = false;

private:
    Ref<ColorButtonAnimatorBase> _animator;
    Ref<Button> _button;
    std::vector<Ref<Renderer>> _fillImages;
    Ref<Text> _textMesh;
    std::string _colorName;
    RGBAColor _color;

    BOOST_DESCRIBE_CLASS(ColorButton, (Component), (), (), (_animator, _button, _fillImages, _textMesh))
};

/// Makes buttons from a template, under one place.
class ColorButtonFactory : public Component {
public:
    ColorButton& Instantiate() const;

private:
    Ref<ColorButton> _colorButtonPrefab;
    Ref<SceneObject> _buttonRoot;

    BOOST_DESCRIBE_CLASS(ColorButtonFactory, (Component), (), (), (_colorButtonPrefab, _buttonRoot))
};

class ColorButtonLayoutBase : public Component {
public:
    virtual void ResetLayout() {}
    virtual ColorButton& CreateColorButton() = 0;

    BOOST_DESCRIBE_CLASS(ColorButtonLayoutBase, (Component), (), (), ())
};

class ColorButtonSingleLayout : public ColorButtonLayoutBase {
public:
    ColorButton& CreateColorButton() override { return _colorButtonFactory->Instantiate(); }

private:
    Ref<ColorButtonFactory> _colorButtonFactory;

    BOOST_DESCRIBE_CLASS(ColorButtonSingleLayout, (ColorButtonLayoutBase), (), (), (_colorButtonFactory))
};

/// Goes round its factories in turn, one button each.
class ColorButtonMultiLayout : public ColorButtonLayoutBase {
public:
    void ResetLayout() override { _factoryIndex = 0; }
    ColorButton& CreateColorButton() override;

private:
    std::vector<Ref<ColorButtonFactory>> _colorButtonFactories;
    int _factoryIndex = 0;

    BOOST_DESCRIBE_CLASS(ColorButtonMultiLayout, (ColorButtonLayoutBase), (), (), (_colorButtonFactories))
};

/// The colours under a colouring picture. It keeps which one is chosen, refuses finished ones, and moves on to the
/// next unfinished colour when asked.
class PaletteView : public Component {
public:
    Event<ColorButton&> select;
    /// A page has shown or hidden a button.
    Event<ColorButton&, bool> onVisibleChanged;

    /// A button for each colour that the picture plays. A colour that is painted already starts finished.
    void CreatePaletteButtons(const ColoringRuntimeAreas& areas);
    ColorButton& CreateColorButton();
    ColorButton* GetButton(std::string_view colorName) const;
    ColorButton* GetAvailableButton() const;
    void SelectUnpaintedButton();
    void SetColorTitle(RGBAColor color, const std::string& title);
    void Dispose();
    void OnVisibleChanged(ColorButton& button, bool value) { onVisibleChanged(button, value); }

    /// Null when none is chosen, or the chosen one has gone with its palette.
    ColorButton* SelectedButton() const;
    void SetSelectedButton(ColorButton* button) { _selectedButton = button; }
    const std::vector<Ref<ColorButton>>& Buttons() const { return _buttons; }

protected:
    virtual void OnSelectUnpainted() {}
    virtual void OnButtonCreate(ColorButton&) {}
    virtual void OnDispose() {}

private:
    void ColorButtonOnClick(ColorButton& colorButton);

    Ref<ColorButtonLayoutBase> _colorButtonLayout;
    std::vector<Ref<ColorButton>> _buttons;
    Ref<ColorButton> _selectedButton;

    BOOST_DESCRIBE_CLASS(PaletteView, (Component), (), (), (_colorButtonLayout))
};

struct PalettePage {
    std::vector<Ref<ColorButton>> buttons;

    bool IsComplete() const;
    void SetTextVisible(bool value) const;
    void SetParent(SceneObject& parent) const;
};

/// A palette that shows a few buttons at a time, and turns to the next page once one is finished. It shows no page
/// before the first SelectUnpaintedButton.
class PalettePagedView : public PaletteView {
public:
    void SetVisiblePage(int pageIndex);
    int PageIndex() const { return _pageIndex; }
    const std::vector<PalettePage>& Pages() const { return _pages; }

protected:
    void OnSelectUnpainted() override;
    void OnButtonCreate(ColorButton& button) override;
    void OnDispose() override;

private:
    Ref<TriggerAnimator> _turnAnimator;
    int _pageLimit = 4;
    Ref<SceneObject> _invisibleRoot, _visibleRoot;
    std::vector<PalettePage> _pages;
    int _pageIndex = -1;

    BOOST_DESCRIBE_CLASS(PalettePagedView, (PaletteView), (), (),
                         (_turnAnimator, _pageLimit, _invisibleRoot, _visibleRoot))
};

/// Shows the chosen colour and its title large.
class PaletteActiveColorView : public Component {
public:
    void Hide();

private:
    void OnCreate() override;
    void OnSelect(ColorButton& button);

    Ref<TriggerAnimator> _hideTriggerAnimator, _triggerAnimator;
    Ref<PaletteView> _palette;
    Ref<Renderer> _image;
    Ref<Text> _text;

    BOOST_DESCRIBE_CLASS(PaletteActiveColorView, (Component), (), (),
                         (_hideTriggerAnimator, _triggerAnimator, _palette, _image, _text))
};

} // namespace Ruridid::Coloring
