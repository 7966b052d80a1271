#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class Button;
class Material;
class Renderer;
class UIQuestionButton;
class UiRect;

/// Keeps at most one question of a list open.
class UIQuestionMenu : public Component {
public:
    void OpenQuestion(UIQuestionButton& question) { onQuestionOpen(question); }

    Event<UIQuestionButton&> onQuestionOpen;

    BOOST_DESCRIBE_CLASS(UIQuestionMenu, (Component), (), (), ())
};

/// A question of the help list, whose rectangle grows at a tap to uncover the answer.
class UIQuestionButton : public Component {
public:
    /// Both set the height at once.
    void Open() { SetHeight(_maxHeight); }
    void Close() { SetHeight(_defaultHeight); }
    bool IsOpened() const { return _isOpened; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnQuestionOpen(UIQuestionButton& question);
    void Toggle();
    void SetHeight(float height);

    Ref<UIQuestionMenu> _menu;
    Ref<Button> _button;
    float _maxHeight = 0, _defaultHeight = 0;
    /// The share of the remaining way that is covered in a second.
    float _speed = 10;
    /// The column that holds the questions.
    Ref<UiRect> _group;
    bool _isOpened = false, _isMoving = false;

    BOOST_DESCRIBE_CLASS(UIQuestionButton, (Component), (Open, Close), (),
                         (_menu, _button, _maxHeight, _defaultHeight, _speed, _group))
};

/// A graphic that its material fills up to the "_Threshold" set here.
class UILeaf : public Component {
public:
    float GetMin() const { return _min; }
    float GetMax() const { return _max; }
    float GetValue() const { return _value; }
    void SetMin(float min) { Set(_min, min); }
    void SetMax(float max) { Set(_max, max); }
    void SetValue(float value) { Set(_value, value); }

private:
    void Set(float& field, float value);

    std::shared_ptr<Material> _material;
    float _min = 0, _max = 1, _value = 0.5f;

    BOOST_DESCRIBE_CLASS(UILeaf, (Component), (), (), (_material, _min, _max, _value))
};

/// Tries a leaf out with values from the scene.
class UILeafTest : public Component {
public:
    void SetValue() { _leaf->SetValue(_value); }

private:
    void OnCreate() override;

    Ref<UILeaf> _leaf;
    float _min = 0, _max = 0, _value = 0;

    BOOST_DESCRIBE_CLASS(UILeafTest, (Component), (SetValue), (), (_leaf, _min, _max, _value))
};

/// Feeds the tiling material of the graphic on its object: "_Aspect" follows its shape, unless "_AutoAspect" is on,
/// and "_Offset" scrolls.
class UIPerspectiveTileHelper : public Component {
public:
    /// In tiles a second.
    Vec2 scrollSpeed;
    /// Leaves a shared material alone by working on a copy.
    bool instantiateMaterial = true;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ApplyAspect(bool force);

    Ref<Renderer> _graphic;
    std::shared_ptr<Material> _mat;
    Vec2 _offset, _lastSize;

    BOOST_DESCRIBE_CLASS(UIPerspectiveTileHelper, (Component), (scrollSpeed, instantiateMaterial), (), ())
};

/// Marks what only an iOS build shows, and so hides it.
class UIActiveObjectIOS : public Component {
    void OnCreate() override { Object().SetActive(false); }

    BOOST_DESCRIBE_CLASS(UIActiveObjectIOS, (Component), (), (), ())
};

void RegisterSettingsWidgets(Registry& registry);

} // namespace Ruridid
