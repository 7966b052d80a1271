/*
 * Builds the row of letter slots and stretches the two rails around it. CreateSlots also records
 * the row's width, which UpdateWidthAnimation later uses as its target, so the slots must be
 * created before that animation starts. DestroySlots empties the row for the next word.
 */
#include "minigames/choice/robotcharges/WordPanel.h"

#include "core/animation/BoolAnimator.h"
#include "engine/render/Sprite.h"

namespace Ruridid::Minigames::RobotCharges {

float PanelBorder::GetWidth() const {
    return Object().Get<Sprite>().size.x - _additionalWidth;
}

void PanelBorder::SetWidth(float width) {
    // Widths passed in and out are those of the framed content: with an extra of 1, a width of 4
    // makes the sprite 5 wide.
    Object().Get<Sprite>().size.x = width + _additionalWidth;
}

Tween PanelBorder::SetWidthTween(float width, float duration, Ease ease) {
    return Tween::Value(
               *this, [this] { return GetWidth(); }, [this](float value) { SetWidth(value); }, width, duration)
        .SetEase(ease);
}

void WordPanel::OnCreate() {
    _topBorder->SetWidth(_startWidth);
    _bottomBorder->SetWidth(_startWidth);
}

const LetterSlots& WordPanel::CreateSlots(int count) {
    const float pitch = _letterSlotPrefab->GetWidth();
    _elementsWidth = pitch * float(count);
    for (int index = 0; index < count; ++index) {
        auto& slot = _letterSlotPrefab->Object().Instantiate(*_slotRoot).Get<LetterSlot>();
        slot.SetIndex(index);
        slot.Object().SetLocalScale(1.f);
        // The half step places the slot's centre: three slots of pitch 2 stand at -2, 0 and 2.
        slot.Object().SetLocalPosition(Vec2(pitch * (float(index) + 0.5f) - _elementsWidth / 2, 0));
        // Slots are appended, so the previous row must be destroyed before a new one is made.
        _slots.emplace_back(slot);
    }
    return _slots;
}

void WordPanel::DestroySlots() {
    for (const Ref<LetterSlot>& slot : std::exchange(_slots, {}))
        slot->Object().Destroy();
}

Tween WordPanel::SetWidthAnimation(float width, float duration, Ease ease) {
    return Tween::Sequence()
        .Append(_topBorder->SetWidthTween(width, duration, ease))
        .Join(_bottomBorder->SetWidthTween(width, duration, ease));
}

Promise<> WordPanel::SetVisibleAsync(bool value) {
    return _boolAnimator->SetValueAsync(value);
}

} // namespace Ruridid::Minigames::RobotCharges
