/*
 * Fills a word card, ties it to a slot and animates it in and out. Its drag components are looked
 * up on first need, and the methods that use them call FindParts first, so they work before
 * OnCreate has run. A slot is both the card's parent and the target of its two return components.
 * Showing and hiding mirror each other in scale and also switch the object on and off.
 */
#include "minigames/framework/dragwords/DragWordView.h"

#include "data/content/ContentUnit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "kit/dragdrop/DragDropReactions.h"
#include "minigames/framework/units/ContentUnitViews.h"

namespace Ruridid::Minigames::ChestLetters {

void DragWordView::OnCreate() {
    FindParts();
}

// The parts are mutable so that const getters can fill them; a set _dragDrop marks the lookup as
// done. Parts taken with Find may be null and are tested before use, while those taken with Get
// are used unchecked.
void DragWordView::FindParts() const {
    if (_dragDrop)
        return;
    SceneObject& object = Object();
    _dragDrop = &object.Get<DragDrop>();
    _dragDropReceivers = &object.Get<DragDropReceivers>();
    _dragDropPosition = &object.Get<DragDropPosition>();
    _dragDropCorrectReceiver = object.Find<DragDropCorrectReceiver>();
    _dragDropPositionOnCancel = &object.Get<DragDropPositionOnCancel>();
    _dragDropPositionOnCancelReceiver = &object.Get<DragDropPositionOnCancelReceiver>();
    _dragDropPositionOnApplyReceiver = object.Find<DragDropPositionOnApplyReceiver>();
    _contentUnitSpeaker = &object.Get<ContentUnitSpeaker>();
}

// Null is allowed: it empties the picture and the text, whichever the card has.
void DragWordView::SetContentUnit(IContentUnit* contentUnit) {
    FindParts();
    _contentUnit = contentUnit;
    _contentUnitSpeaker->SetContentUnit(contentUnit);
    if (_mainSprite)
        _mainSprite->image = contentUnit ? contentUnit->GetSprite() : nullptr;
    if (_textMesh)
        _textMesh->SetText(contentUnit ? contentUnit->GetValue() : "");
}

void DragWordView::SetParent(SceneObject& parent) {
    FindParts();
    Object().SetParent(&parent, Keep::LocalPose);
    Object().SetLocalPosition(Vec3());
    // Both ways back need the new slot, or a cancelled or a refused drop would return the card to
    // the old one.
    _dragDropPositionOnCancel->SetTarget(parent);
    _dragDropPositionOnCancelReceiver->SetTarget(parent);
}

void DragWordView::Initialize(IContentUnit* contentUnit, SceneObject& parent) {
    SetContentUnit(contentUnit);
    SetParent(parent);
}

void DragWordView::SetSnapPosition(Ref<SceneObject> positionTransform) {
    FindParts();
    if (_dragDropPositionOnApplyReceiver)
        _dragDropPositionOnApplyReceiver->SetSnapPosition(positionTransform);
}

void DragWordView::SetCorrectReceiver(Ref<DragDropReceiver> receiver) {
    FindParts();
    if (_dragDropCorrectReceiver)
        _dragDropCorrectReceiver->SetCorrectReceiver(receiver);
}

// Activated at a tenth of its scale before growing, so it is not seen at full size first.
Tween DragWordView::ShowAnimation() {
    Object().SetActive(true);
    Object().SetLocalScale(Vec3(0.1f));
    return Tween::Scale(Object(), 1, 0.2f);
}

Tween DragWordView::HideAnimation() {
    FindParts();
    // The lift goes through the drag position, so a card at height 2 is sent to 3 and keeps that
    // position until it is set again.
    _dragDropPosition->SetPosition(_dragDropPosition->GetPosition() + Vec3(0, 1, 0));
    return Tween::Sequence().Append(Tween::Scale(Object(), 0.1f, 0.2f)).AppendCallback(Bind(this, [this] {
        Object().SetActive(false);
    }));
}

} // namespace Ruridid::Minigames::ChestLetters
