#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Tween.h"
#include "kit/dragdrop/DragDropReceivers.h"

namespace Ruridid {
class AudioConfig;
class BoolAnimator;
class Letter;
class TovuAudio;
class TriggerAnimator;
class UiRect;
} // namespace Ruridid

namespace Ruridid::Minigames::RobotCharges {

/// One place of the word, on which tiles are dropped.
class LetterSlot : public Component {
public:
    int GetIndex() const { return _index; }
    void SetIndex(int index) { _index = index; }
    /// The distance between neighbouring slots.
    float GetWidth() const;
    /// Lights the slot up. From then on it takes no drops.
    void CorrectAnimation();

private:
    Ref<UiRect> _rectTransform;
    Ref<Collider> _collider;
    Ref<TriggerAnimator> _triggerAnimator;
    int _index = 0;

    BOOST_DESCRIBE_CLASS(LetterSlot, (Component), (), (), (_rectTransform, _collider, _triggerAnimator))
};

using LetterSlots = std::vector<Ref<LetterSlot>>;

/// A draggable tile with one letter. It always belongs to a slot, and returns there when it is dropped anywhere else.
class LetterView : public Component {
public:
    const Letter& GetContentUnit() const { return *_contentUnit; }
    LetterSlot& GetSlot() const { return *_slot; }
    /// The visible part, which animates without disturbing the drag.
    SceneObject& GetViewRoot() const { return *_viewRoot; }
    DragDropReceivers& GetDragDropReceivers() const { return Object().Get<DragDropReceivers>(); }

    void SetContent(Letter& contentUnit);
    void SetVisible(bool value);
    void SetSlot(LetterSlot& slot, bool applySlotPositionImmediately);
    Promise<> MoveToSlotAsync();
    /// An arc over or under the row, at random.
    Tween JumpMove(Vec3 position, float duration);
    void SetInteractive(bool value);

private:
    Ref<SceneObject> _viewRoot;
    Ref<BoolAnimator> _boolAnimator;
    Ref<Collider> _collider2D;
    float _moveToSlotDuration = 0.4f;
    Letter* _contentUnit = nullptr;
    Ref<LetterSlot> _slot;

    BOOST_DESCRIBE_CLASS(LetterView, (Component), (), (), (_viewRoot, _boolAnimator, _collider2D, _moveToSlotDuration))
};

using LetterViews = std::vector<Ref<LetterView>>;

/// Shows, hides and highlights a word's tiles, one after another.
class LetterViewsAnimator : public Component {
public:
    // Both go in a random order.
    Promise<> ShowAsync(LetterViews views) { return SetVisibleAsync(std::move(views), true); }
    Promise<> HideAsync(LetterViews views) { return SetVisibleAsync(std::move(views), false); }
    /// Goes from left to right.
    Tween HighlightLetters(LetterViews views) const;

private:
    Promise<> SetVisibleAsync(LetterViews views, bool value);

    float _showDelay = 0.2f, _hideDelay = 0.2f;
    Ref<AudioConfig> _appearSound, _disappearSound;
    float _highlightScale = 1.2f, _highlightJump = 0.5f, _highlightAllDuration = 0.2f;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(LetterViewsAnimator, (Component), (), (),
                         (_showDelay, _hideDelay, _appearSound, _disappearSound, _highlightScale, _highlightJump,
                          _highlightAllDuration, _tovuAudio))
};

} // namespace Ruridid::Minigames::RobotCharges
