/*
 * Carries a picture swap from the drop to its score. A picture accepts a drop on an active slot
 * only and then sends an event over the bus. The controller answers by swapping two entries in the
 * relation maps, locking what has come home and completing the promise that PlayRound awaits with
 * the gain in score. The picture-to-slot and slot-to-picture maps mirror each other and must
 * change together. Dragging is off from creation until StartGame turns it on, and a cancelled drag
 * puts the picture back without ending the round.
 */
#include "story/engine/minigames/stories/StoriesGame.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "kit/dragdrop/DragDrop.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "shell/events/EventBus.h"

namespace Ruridid::Story::MiniGames::StoriesGame {

void StoriesGamePicture::OnCreate() {
    _receivers->checkReceiverCallback += Bind(this, &StoriesGamePicture::Check);
    _receivers->applyReceiver += Bind(this, &StoriesGamePicture::OnApply);
    _receivers->cancelDrag += Bind(this, &StoriesGamePicture::OnCancel);
    _receivers->cancelReceiver += Bind(this, &StoriesGamePicture::OnCancel);
}

// No receiver at all, or one whose object carries no slot, is refused just like a locked slot.
// OnApply uses the receiver and its slot without testing them again, so it relies on this check
// having passed.
bool StoriesGamePicture::Check(const DragDropReceiverEventArgs& args) const {
    const auto* slot = args.receiver ? args.receiver->Object().Find<StoriesGameSlot>() : nullptr;
    return slot && slot->IsActive();
}

void StoriesGamePicture::OnApply(const DragDropReceiverEventArgs& args) {
    _eventBus->Send(StoriesGamePictureSlotApplyBusEvent{&args.receiver->Object().Get<StoriesGameSlot>(), this});
}

void StoriesGamePicture::OnCancel(const DragDropReceiverEventArgs&) {
    _eventBus->Send(StoriesGameCancelDragBusEvent{this});
}

void StoriesGamePicture::SetDragDropActive(bool value) {
    _dragDrop->SetEnabled(value);
    _dragDropPosition->SetEnabled(value);
}

// CalcScore calls this at every count for a picture that is at home, so the flag is what keeps the
// effect to a single run. The effect is started without being awaited, and counting goes on
// meanwhile.
void StoriesGamePicture::ShowRightPlaceEffect() {
    if (!_isActive)
        return;
    RunPromise(Object(), Bind(_rightPlaceEffect.Get(), &StoryMiniGameRightAnswerEffect::PlayAsync));
    _isActive = false;
    _dragDrop->SetEnabled(false);
}

void StoriesGamePictureSlotRelations::Validate() {
    // Rounds report gains, and gains add up to the final score minus the starting one. With three
    // pictures and one already at home, all the drops together yield 2, while Initialize announces
    // 3.
    for (const StoriesGamePictureSlotPair& pair : _startPairs)
        if (&pair.Picture() == &pair.CorrectPicture())
            throw ContentError(Format("{0} starts in its own slot {1}, which the game would never count up to its end",
                                      pair.Picture().Object().Path(), pair.Slot().Object().Path()));
}

void StoriesGamePictureSlotRelations::OnCreate() {
    // The table must name a slot and a starting picture once only: a repeated key would overwrite
    // the earlier entry and leave the two maps disagreeing.
    for (const StoriesGamePictureSlotPair& pair : _startPairs) {
        _slots[&pair.Picture()] = &pair.Slot();
        _pictures[&pair.Slot()] = &pair.Picture();
        _correctPictures.emplace_back(&pair.Slot(), &pair.CorrectPicture());
        pair.Picture().SetDragDropActive(false);
    }
}

StoriesGameSlot* StoriesGamePictureSlotRelations::GetSlot(const StoriesGamePicture& picture) const {
    const auto found = _slots.find(&picture);
    return found == _slots.end() ? nullptr : found->second.Get();
}

StoriesGamePicture* StoriesGamePictureSlotRelations::GetPicture(const StoriesGameSlot& slot) const {
    const auto found = _pictures.find(&slot);
    return found == _pictures.end() ? nullptr : found->second.Get();
}

int StoriesGamePictureSlotRelations::CalcScore() {
    int score = 0;
    for (const auto& [slot, correct] : _correctPictures)
        if (GetPicture(*slot) == correct.Get()) {
            ++score;
            correct->ShowRightPlaceEffect();
        }
    return score;
}

void StoriesGamePictureSlotRelations::SetRelation(StoriesGameSlot& slot, StoriesGamePicture& picture) {
    const StoriesGameSlot* current = GetSlot(picture);
    // A picture that is missing from the table has no current slot and is refused like a locked
    // one.
    if (!slot.IsActive() || !current || !current->IsActive())
        return;
    // The old entries are not erased here. With A in slot 1 and B in slot 2, moving A to 2 leaves
    // slot 1 still naming A and B still naming slot 2, until a second call moves B to 1.
    _slots[&picture] = &slot;
    _pictures[&slot] = &picture;
    picture.Drag().SetPosition(slot.Object().Position());
}

void StoriesGamePictureSlotRelations::LockCorrectSlots() {
    // Takes the slot and the picture that belongs in it together. With A home in slot 1 while B
    // and C sit in each other's slots, slot 1 and A are closed and the other two slots and
    // pictures stay open.
    for (const auto& [slot, correct] : _correctPictures) {
        const bool inPlace = GetPicture(*slot) == correct.Get();
        slot->SetActive(!inPlace);
        correct->Drag().SetEnabled(!inPlace);
    }
}

void StoriesGamePictureSlotRelations::SetPictureOriginPosition(StoriesGamePicture& picture) {
    if (const StoriesGameSlot* slot = GetSlot(picture))
        picture.Drag().SetPosition(slot->Object().Position());
}

void StoriesGamePictureSlotRelations::SetPicturesDragEnabled(bool value) {
    for (const auto& [slot, picture] : _pictures)
        picture->SetDragDropActive(value);
}

void StoriesGamePictureController::OnCreate() {
    _eventBus->Subscribe(this, &StoriesGamePictureController::OnApply);
    _eventBus->Subscribe(this, &StoriesGamePictureController::OnCancel);
}

void StoriesGamePictureController::OnDestroy() {
    if (!_eventBus)
        return;
    _eventBus->UnSubscribe(this, &StoriesGamePictureController::OnApply);
    _eventBus->UnSubscribe(this, &StoriesGamePictureController::OnCancel);
}

void StoriesGamePictureController::OnApply(const StoriesGamePictureSlotApplyBusEvent& event) {
    // Both lookups must come before SetRelation, which overwrites the very entries they read.
    StoriesGameSlot* oldSlot = _relations->GetSlot(*event.Picture);
    StoriesGamePicture* displaced = _relations->GetPicture(*event.Slot);
    const int before = _relations->CalcScore();
    _relations->SetRelation(*event.Slot, *event.Picture);
    // Between the two calls the maps are half swapped; the second call makes the swap whole.
    if (oldSlot && displaced)
        _relations->SetRelation(*oldSlot, *displaced);
    const int after = _relations->CalcScore();
    // Locking waits until the swap is whole. Done between the two SetRelation calls, it could lock
    // the slot just filled, and the displaced picture, still listed there, would be refused its
    // move.
    _relations->LockCorrectSlots();
    // The round gets the gain, not the total: with one picture home before and three after, it is
    // 2. A picture dropped back on its own slot swaps with itself and still ends the round, with
    // 0.
    SafeCompleteAndNull(_dragComplete, after - before);
}

void StoriesGamePictureController::OnCancel(const StoriesGameCancelDragBusEvent& event) {
    _relations->SetPictureOriginPosition(*event.Picture);
}

Promise<int> StoriesGamePictureController::WaitActivate() {
    // Each call puts a new source in place of the last one, so there is one waiting round at a
    // time.
    return _dragComplete.emplace().promise;
}

void StoriesGamePictureController::SetPicturesDragActive(bool value) {
    _relations->SetPicturesDragEnabled(value);
}

Promise<> StoriesGamePictureTween::MoveToSlot(Vec3 slotPosition) {
    co_await Tween::Move(Object(), slotPosition, _moveToSlotDuration).SetEase(_moveToSlotEasing);
}

void StoriesGamePictureTween::OnDestroy() {
    // Stops a move that is still running, so that no tween goes on driving an object that is being
    // destroyed.
    Tween::KillAll(Object());
}

void StoriesGamePictureCollisionDetector::OnTriggerEnter(Collider& other) {
    if (auto* slot = other.Object().Find<StoriesGameSlot>())
        _contactedSlot = slot;
}

void StoriesGamePictureCollisionDetector::OnTriggerExit(Collider& other) {
    // Only the remembered slot is forgotten. When a picture slides from slot 1 onto slot 2 and
    // touches 2 before it leaves 1, the late exit from 1 must not wipe out slot 2.
    if (_contactedSlot && &other.Object() == &_contactedSlot->Object())
        _contactedSlot = nullptr;
}

int StoriesGameGameplay::Initialize() {
    return _pictureController->PictureCount();
}

Promise<> StoriesGameGameplay::PlayOnSceneAction() {
    if (_onSceneAction)
        co_await _onSceneAction->Play();
}

Promise<> StoriesGameGameplay::StartGame() {
    // The scene's action runs alongside the game: it is not awaited, so dragging comes on after
    // one skipped frame however long the action lasts.
    RunPromise(Object(), Bind(this, &StoriesGameGameplay::PlayOnSceneAction));
    co_await Timeline::SkipFrame();
    _pictureController->SetPicturesDragActive(true);
}

Promise<int> StoriesGameGameplay::PlayRound() {
    CommentProvider().RunHint();
    // A cancelled drag does not complete this wait, so the hint keeps running until a slot takes a
    // picture.
    const int score = co_await _pictureController->WaitActivate();
    CommentProvider().StopHint();
    co_return score;
}

Promise<> StoriesGameGameplay::FinishGame() {
    co_await Timeline::Delay(1);
    _pictureController->SetPicturesDragActive(false);
}

} // namespace Ruridid::Story::MiniGames::StoriesGame
