/*
 * Holds small widgets of the settings: help questions that grow and shrink, a leaf that passes a
 * threshold to its material, and a helper that feeds a tiling material its aspect and scroll
 * offset. A question's height changes frame by frame only while _isMoving is set, and a tap is
 * announced through the menu so that the other open question closes.
 */
#include "services/settings/SettingsWidgets.h"

#include "engine/render/Renderer.h"
#include "engine/scene/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace Ruridid {

void UIQuestionButton::OnCreate() {
    _menu->onQuestionOpen += Bind(this, &UIQuestionButton::OnQuestionOpen);
    _button->click += Bind(this, [this] {
        // The menu's event reaches this button as well, which ignores itself there; its own Toggle
        // then opens or closes it.
        _menu->OpenQuestion(*this);
        Toggle();
    });
    Close();
}

void UIQuestionButton::OnQuestionOpen(UIQuestionButton& question) {
    if (&question != this && _isOpened)
        Toggle();
}

void UIQuestionButton::Toggle() {
    _isOpened = !_isOpened;
    _isMoving = true;
}

void UIQuestionButton::OnLateUpdate() {
    if (!_isMoving)
        return;
    const float target = _isOpened ? _maxHeight : _defaultHeight;
    const float height = Object().Get<UiRect>().Size().y;
    _isMoving = std::abs(target - height) > 0.01f;
    // Covers a share of the remaining way: at speed 10 and a frame of 0.016 s, a height of 100
    // heading for 300 gains 0.16 * 200 = 32. The cap of 1 keeps a long frame from overshooting,
    // and within 0.01 the height snaps to the target, which ends the movement.
    SetHeight(_isMoving ? height + (target - height) * std::min(Time::Delta() * _speed, 1.f) : target);
    _group->Rebuild();
}

void UIQuestionButton::SetHeight(float height) {
    Object().Get<UiRect>().size.y = height;
}

void UILeaf::Set(float& field, float value) {
    field = value;
    _material->SetFloat("_Threshold", _max == _min ? 0 : _value / (_max - _min));
}

void UILeafTest::OnCreate() {
    _leaf->SetMin(_min);
    _leaf->SetMax(_max);
    SetValue();
}

void UIPerspectiveTileHelper::OnEnable() {
    _graphic = Object().Get<Renderer>();
    if (instantiateMaterial && _graphic->material)
        _graphic->OwnMaterial();
    _mat = _graphic->material;
    ApplyAspect(true);
}

void UIPerspectiveTileHelper::ApplyAspect(bool force) {
    if (!_mat || !_mat->HasNumber("_Aspect") || _mat->GetFloat("_AutoAspect") > 0.5f)
        return;
    const Vec2 size = _graphic->LocalRect().Size();
    if (!force && glm::distance(size, _lastSize) < 0.1f)
        return;
    _lastSize = size;
    _mat->SetFloat("_Aspect", size.y > 0.0001f ? size.x / size.y : 1);
}

void UIPerspectiveTileHelper::OnUpdate() {
    ApplyAspect(false);
    if (glm::dot(scrollSpeed, scrollSpeed) < 1e-10f || !_mat || !_mat->HasNumber("_Offset"))
        return;
    // Keeping only the fraction stops the offset from growing without end: 0.95 + 0.1 becomes
    // 0.05, and with a negative speed -0.05 becomes 0.95.
    _offset = glm::fract(_offset + scrollSpeed * Time::Delta());
    _mat->SetVector("_Offset", {_offset.x, _offset.y, 0, 0});
}

void RegisterSettingsWidgets(Registry& registry) {
    registry.Add<UIQuestionMenu, UIQuestionButton, UILeaf, UILeafTest, UIPerspectiveTileHelper, UIActiveObjectIOS>();
}

} // namespace Ruridid
