#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {
class Sprite;
class TriggerAnimator;
class UiRect;
} // namespace Ruridid

namespace Ruridid::Minigames::RobotCharges {

/// One cell of the battery.
class BatterySlot : public Component {
public:
    void SetWidth(float width);
    void ChargeAnimation();

private:
    Ref<Sprite> _emptySprite, _fillSprite;
    Ref<TriggerAnimator> _triggerAnimator;

    BOOST_DESCRIBE_CLASS(BatterySlot, (Component), (), (), (_emptySprite, _fillSprite, _triggerAnimator))
};

/// The templates of the cells at the battery's two ends and between them.
struct SlotPrefabGroup {
    const BatterySlot& GetPrefab(int index, int totalCount) const;

    Ref<BatterySlot> left, center, right;
};
BOOST_DESCRIBE_STRUCT(SlotPrefabGroup, (), (left, center, right))

/// A battery with a cell for each word, charged from the left.
class BatteryView : public Component {
public:
    /// The cells share the width of the slot root.
    void SetupSlotCount(int count);
    void Charge();

private:
    Ref<UiRect> _slotRoot;
    SlotPrefabGroup _slotPrefabGroup;
    std::vector<Ref<BatterySlot>> _slots;
    int _chargeSlotIndex = 0;

    BOOST_DESCRIBE_CLASS(BatteryView, (Component), (), (), (_slotRoot, _slotPrefabGroup))
};

} // namespace Ruridid::Minigames::RobotCharges
