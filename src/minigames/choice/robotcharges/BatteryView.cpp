/*
 * Lays out the battery's cells side by side and charges them one by one. SetupSlotCount has to run
 * before Charge, which moves on by one cell with each call.
 */
#include "minigames/choice/robotcharges/BatteryView.h"

#include "core/animation/TriggerAnimator.h"
#include "engine/base/Errors.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiRect.h"

namespace Ruridid::Minigames::RobotCharges {

void BatterySlot::SetWidth(float width) {
    _emptySprite->size.x = width;
    _fillSprite->size.x = width;
}

void BatterySlot::ChargeAnimation() {
    _triggerAnimator->Run();
}

const BatterySlot& SlotPrefabGroup::GetPrefab(int index, int totalCount) const {
    // The left end is tested first, so a battery of one cell uses the left template.
    return *(index == 0 ? left : index == totalCount - 1 ? right : center);
}

void BatteryView::SetupSlotCount(int count) {
    const float totalWidth = _slotRoot->Size().x;
    for (int i = 0; i < count; ++i) {
        const float width = totalWidth / float(count);
        auto& slot = _slotPrefabGroup.GetPrefab(i, count).Object().Instantiate(_slotRoot->Object()).Get<BatterySlot>();
        // Positions are measured from the root's centre: a width of 12 with 3 cells puts them at
        // -4, 0 and 4.
        slot.Object().SetLocalPosition(Vec2(width * (float(i) + 0.5f) - totalWidth / 2, 0));
        slot.SetWidth(width);
        _slots.emplace_back(slot);
    }
}

void BatteryView::Charge() {
    At(_slots, _chargeSlotIndex++, "the battery's cells")->ChargeAnimation();
}

} // namespace Ruridid::Minigames::RobotCharges
