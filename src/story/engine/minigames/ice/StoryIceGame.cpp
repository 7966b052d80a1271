/*
 * Lets a child drag loose letters into words and turns the outcome of a drop into the result of a
 * round. The drag and drop receivers ask the group controller whether the word under a letter has
 * a free slot with the letter's id; an accepted drop makes the letter a child of that slot, a
 * refused or cancelled one leaves it loose. Either outcome completes the promise handed out by
 * WaitActivate, which PlayRound awaits for its 1 or 0. Letters start locked and are unlocked once
 * the intro phrase has ended.
 */
#include "story/engine/minigames/ice/StoryIceGame.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "engine/base/Format.h"
#include "kit/dragdrop/DragDrop.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::IceGame {

Promise<> StoryIceGameLetterSlot::RunPlaceAnimation() {
    co_await _animator->RunAsync();
}

StoryIceGameLetterSlot* StoryIceGameLetterPlace::FindSlot(std::string_view slotId) const {
    for (const Ref<StoryIceGameLetterSlot>& slot : _slots)
        if (slot->SlotId() == slotId)
            return slot.Get();
    return nullptr;
}

// Compares each slot with those before it, so each pair is tested once: with three slots the pairs
// are 1-0, 2-0 and 2-1. Only this word's slots are compared, so the same id may occur in another
// word.
void StoryIceGameLetterPlace::Validate() {
    for (size_t i = 0; i < _slots.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (_slots[i]->SlotId() == _slots[j]->SlotId())
                throw ContentError(
                    Format("{0} has two letter slots with the id '{1}'", Object().Path(), _slots[i]->SlotId()));
}

void StoryIceGameDragLetter::SetDragEnabled(bool value) {
    _lerpPosition->SetEnabled(value);
    _dragDrop->SetEnabled(value);
}

void StoryIceGameDragLetter::PlaceToSlot(SceneObject& parent) {
    Object().SetParent(&parent);
    // Makes a later SetDragsEnabled(true) pass this letter over instead of unlocking it inside the
    // word.
    _placed = true;
    SetDragEnabled(false);
}

Promise<> StoryIceGameDragLetter::RunPlaceAnimation() {
    co_await _animator->RunAsync();
}

void StoryIceGameLetterOnCancelReceiver::OnCreate() {
    _dragDrop = &Object().Get<DragDrop>();
    Object().Get<DragDropReceivers>().cancelReceiver += Bind(this, &StoryIceGameLetterOnCancelReceiver::OnCancel);
}

void StoryIceGameLetterOnCancelReceiver::OnCancel(const DragDropReceiverEventArgs&) {
    // Without a target there is neither a sound nor a move; a missing sound, by contrast, does not
    // stop the move.
    if (!_target)
        return;
    if (_wrongPlaceSound)
        _wrongPlaceSound->Play();
    _dragDrop->SetPosition(_target->Position());
}

void StoryIceGameLetterGroupController::OnCreate() {
    for (const Ref<StoryIceGameDragLetter>& letter : _drags) {
        DragDropReceivers& receivers = letter->Receivers();
        // Assigned, not added, so this replaces an earlier check. The events below are added to,
        // since they can have other listeners, such as StoryIceGameLetterOnCancelReceiver.
        receivers.checkReceiverCallback = Bind(this, &StoryIceGameLetterGroupController::Check);
        receivers.applyReceiver += Bind(this, &StoryIceGameLetterGroupController::OnApply);
        receivers.cancelReceiver += Bind(this, &StoryIceGameLetterGroupController::OnRefused);
        receivers.cancelDrag += Bind(this, &StoryIceGameLetterGroupController::OnRefused);
        letter->SetDragEnabled(false);
    }
}

// Null when the drag or the receiver is missing, when either object lacks its component, or when
// the word has no slot with the letter's id. Check turns that into a refusal.
StoryIceGameLetterSlot* StoryIceGameLetterGroupController::SlotFor(const DragDropReceiverEventArgs& args) const {
    auto* letter = args.dragDrop ? args.dragDrop->Object().Find<StoryIceGameDragLetter>() : nullptr;
    auto* place = args.receiver ? args.receiver->Object().Find<StoryIceGameLetterPlace>() : nullptr;
    return letter && place ? place->FindSlot(letter->SlotId()) : nullptr;
}

bool StoryIceGameLetterGroupController::Check(const DragDropReceiverEventArgs& args) const {
    const StoryIceGameLetterSlot* slot = SlotFor(args);
    return slot && !slot->placed;
}

// Needs args that Check has accepted, because the slot and the dragged letter are used without a
// null test.
void StoryIceGameLetterGroupController::OnApply(const DragDropReceiverEventArgs& args) {
    StoryIceGameLetterSlot* slot = SlotFor(args);
    auto& letter = args.dragDrop->Object().Get<StoryIceGameDragLetter>();
    letter.PlaceToSlot(slot->Object());
    // Set before the animations start, so that Check refuses another letter with the same id while
    // this one is still settling.
    slot->placed = true;
    RunPromise(Object(), Bind(this, [this, letter = Ref(&letter), slot = Ref(slot)] {
                   return RunPlaceToSlotAnimation(letter, slot);
               }));
    // The round is won here, without waiting for the animations started above.
    SafeCompleteAndNull(_dragComplete, true);
}

void StoryIceGameLetterGroupController::OnRefused(const DragDropReceiverEventArgs&) {
    SafeCompleteAndNull(_dragComplete, false);
}

Promise<> StoryIceGameLetterGroupController::RunPlaceToSlotAnimation(Ref<StoryIceGameDragLetter> letter,
                                                                     Ref<StoryIceGameLetterSlot> slot) {
    co_await letter->RunPlaceAnimation();
    co_await slot->RunPlaceAnimation();
}

Promise<bool> StoryIceGameLetterGroupController::WaitActivate() {
    // Replaces the previous source, so there can be one waiting caller at a time.
    return _dragComplete.emplace().promise;
}

void StoryIceGameLetterGroupController::SetDragsEnabled(bool value) {
    for (const Ref<StoryIceGameDragLetter>& letter : _drags)
        if (!letter->IsPlaced())
            letter->SetDragEnabled(value);
}

int StoryIceGameGameplay::Initialize() {
    return _letterGroup->LetterCount();
}

Promise<> StoryIceGameGameplay::PlayOnSceneAction() {
    if (_onSceneActionBranch)
        co_await _onSceneActionBranch->Play();
}

Promise<> StoryIceGameGameplay::StartGame() {
    // Runs beside the phrase and is not awaited, so a long scene action does not hold back the
    // unlocking of the letters.
    RunPromise(Object(), Bind(this, &StoryIceGameGameplay::PlayOnSceneAction));
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    _letterGroup->SetDragsEnabled(true);
}

Promise<int> StoryIceGameGameplay::PlayRound() {
    CommentProvider().RunHint();
    const bool placed = co_await _letterGroup->WaitActivate();
    CommentProvider().StopHint();
    co_return placed ? 1 : 0;
}

Promise<> StoryIceGameGameplay::FinishGame() {
    co_await _finishAnimation->RunAsync();
}

} // namespace Ruridid::Story::MiniGames::IceGame
