#pragma once

#include "minigames/choice/robotcharges/LetterView.h"

namespace Ruridid::Minigames::RobotCharges {

/// A rail above or below the word: the stretchable Sprite of its object, a little wider than what it frames.
class PanelBorder : public Component {
public:
    float GetWidth() const;
    void SetWidth(float width);
    Tween SetWidthTween(float width, float duration, Ease ease);

private:
    void Validate() override { GetWidth(); }

    float _additionalWidth = 1;

    BOOST_DESCRIBE_CLASS(PanelBorder, (Component), (), (), (_additionalWidth))
};

/// The row of slots between two rails that stretch to the length of the word.
class WordPanel : public Component {
public:
    const LetterSlots& GetSlots() const { return _slots; }
    SceneObject& GetSlotRoot() const { return *_slotRoot; }

    /// Centred on the slot root, from left to right.
    const LetterSlots& CreateSlots(int count);
    void DestroySlots();

    Tween SetWidthAnimation(float width, float duration, Ease ease);
    Tween UpdateWidthAnimation() { return SetWidthAnimation(_elementsWidth, _widthChangeDuration, Ease::OutBack); }
    Tween ShrinkWidthAnimation() { return SetWidthAnimation(_startWidth, _widthChangeDuration, Ease::Linear); }
    Promise<> SetVisibleAsync(bool value);

private:
    void OnCreate() override;

    Ref<LetterSlot> _letterSlotPrefab;
    Ref<SceneObject> _slotRoot;
    Ref<PanelBorder> _topBorder, _bottomBorder;
    Ref<BoolAnimator> _boolAnimator;
    float _startWidth = 4;
    float _widthChangeDuration = 0.5f;
    float _elementsWidth = 0;
    LetterSlots _slots;

    BOOST_DESCRIBE_CLASS(WordPanel, (Component), (), (),
                         (_letterSlotPrefab, _slotRoot, _topBorder, _bottomBorder, _boolAnimator, _startWidth,
                          _widthChangeDuration))
};

} // namespace Ruridid::Minigames::RobotCharges
