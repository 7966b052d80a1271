#pragma once

#include "engine/animation/Tween.h"
#include "shell/assets/Factories.h"

namespace Ruridid {
class Collider;
class ContentUnitSpeaker;
class DragDrop;
class DragDropCorrectReceiver;
class DragDropPosition;
class DragDropPositionOnApplyReceiver;
class DragDropPositionOnCancel;
class DragDropPositionOnCancelReceiver;
class DragDropReceiver;
class DragDropReceivers;
class IContentUnit;
class Sprite;
class Text;
} // namespace Ruridid

namespace Ruridid::Minigames::ChestLetters {

/// A card with one word, its picture or its text, that the child drags onto a receiver of the scene. A cancelled or
/// refused drop brings it back to the slot it was given.
class DragWordView : public Component {
public:
    /// None until the first is set.
    IContentUnit* GetContentUnit() const { return _contentUnit; }
    void SetContentUnit(IContentUnit* contentUnit);
    /// Puts the card at the slot, which becomes where it returns to.
    void SetParent(SceneObject& parent);
    void Initialize(IContentUnit* contentUnit, SceneObject& parent);
    /// Where it goes once a receiver accepts it, if it can be sent anywhere.
    void SetSnapPosition(Ref<SceneObject> positionTransform);
    /// The one receiver that accepts it, if it has that check.
    void SetCorrectReceiver(Ref<DragDropReceiver> receiver);

    /// Switches the card on and grows it from a tenth of its size.
    Tween ShowAnimation();
    /// Lifts it a unit, shrinks it, then switches it off.
    Tween HideAnimation();

    /// The flag of the answer it holds, when a round controller dealt it.
    bool IsCorrect() const { return _isCorrect; }
    void SetCorrect(bool isCorrect) { _isCorrect = isCorrect; }

    Collider& GetCollider() const { return *collider2D; }
    DragDrop& GetDragDrop() const { return FindParts(), *_dragDrop; }
    DragDropReceivers& GetDragDropReceivers() const { return FindParts(), *_dragDropReceivers; }
    DragDropPosition& GetDragDropPosition() const { return FindParts(), *_dragDropPosition; }
    /// These three may be missing.
    DragDropCorrectReceiver* GetDragDropCorrectReceiver() const { return FindParts(), _dragDropCorrectReceiver.Get(); }
    DragDropPositionOnApplyReceiver* GetDragDropPositionOnApplyReceiver() const {
        return FindParts(), _dragDropPositionOnApplyReceiver.Get();
    }
    DragDropPositionOnCancel& GetDragDropPositionOnCancel() const { return FindParts(), *_dragDropPositionOnCancel; }
    DragDropPositionOnCancelReceiver& GetDragDropPositionOnCancelReceiver() const {
        return FindParts(), *_dragDropPositionOnCancelReceiver;
    }

    /// The card's pointer and drop collider.
    Ref<Collider> collider2D;

private:
    void OnCreate() override;
    /// Its own drag components, looked up once: a card may be dealt before it was first switched on.
    void FindParts() const;

    Ref<Text> _textMesh;
    Ref<Sprite> _mainSprite;

    mutable Ref<DragDrop> _dragDrop;
    mutable Ref<DragDropReceivers> _dragDropReceivers;
    mutable Ref<DragDropPosition> _dragDropPosition;
    mutable Ref<DragDropCorrectReceiver> _dragDropCorrectReceiver;
    mutable Ref<DragDropPositionOnCancel> _dragDropPositionOnCancel;
    mutable Ref<DragDropPositionOnCancelReceiver> _dragDropPositionOnCancelReceiver;
    mutable Ref<DragDropPositionOnApplyReceiver> _dragDropPositionOnApplyReceiver;
    mutable Ref<ContentUnitSpeaker> _contentUnitSpeaker;
    IContentUnit* _contentUnit = nullptr;
    bool _isCorrect = false;

    BOOST_DESCRIBE_CLASS(DragWordView, (Component), (collider2D), (), (_textMesh, _mainSprite))
};

/// Makes word cards from its template.
class DragWordViewFactory : public PrefabFactoryBehaviour<DragWordView> {
    BOOST_DESCRIBE_CLASS(DragWordViewFactory, (PrefabFactoryBehaviour), (), (), ())
};

} // namespace Ruridid::Minigames::ChestLetters
