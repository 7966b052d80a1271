/*
 * Moves, shows and highlights the letter tiles and ties each to its slot. SetSlot is the one place
 * where that tie changes: it updates the parent and the return target together, and callers choose
 * whether the tile also jumps there at once. LetterViewsAnimator works on whole lists of tiles,
 * which it takes by value, so its shuffling and sorting leave the caller's list alone.
 */
#include "minigames/choice/robotcharges/LetterView.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/ui/UiRect.h"
#include "kit/dragdrop/DragDropReactions.h"
#include "minigames/choice/JumpInTurn.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::RobotCharges {

namespace {

constexpr float kJumpHeight = 2;

} // namespace

float LetterSlot::GetWidth() const {
    return _rectTransform->size.x;
}

void LetterSlot::CorrectAnimation() {
    _collider->SetEnabled(false);
    _triggerAnimator->Run();
}

void LetterView::SetContent(Letter& contentUnit) {
    _contentUnit = &contentUnit;
    Object().Get<ContentUnitChildViews>().SetContentUnit(&contentUnit);
}

void LetterView::SetVisible(bool value) {
    _boolAnimator->SetValue(value);
}

void LetterView::SetSlot(LetterSlot& slot, bool applySlotPositionImmediately) {
    _slot = slot;
    Object().SetParent(&slot.Object());
    // A tile dropped outside a slot goes back to this target, so it must follow the slot, or the
    // tile would return to its old place.
    for (DragDropReturn* reaction : Object().FindAll<DragDropReturn>())
        reaction->SetTarget(slot.Object());
    if (applySlotPositionImmediately) {
        auto& position = Object().Get<DragDropPosition>();
        position.SetPosition(slot.Object().Position());
        position.ApplyPositionImmediately();
    }
}

Promise<> LetterView::MoveToSlotAsync() {
    // The position component is off during the jump, so that it and the tween do not both place
    // the tile.
    Object().Get<DragDropPosition>().SetEnabled(false);
    co_await JumpMove(_slot->Object().Position(), _moveToSlotDuration);
    Object().Get<DragDropPosition>().SetEnabled(true);
}

Tween LetterView::JumpMove(Vec3 position, float duration) {
    // The peak is measured from the target's height, not from the start: for a target at 0 it is 2
    // or -2.
    const float top = position.y + (Random::Shared().Value() < 0.5f ? kJumpHeight : -kJumpHeight);
    return Tween::Sequence()
        .Append(Tween::MoveX(Object(), position.x, duration))
        .Insert(0, Tween::MoveY(Object(), top, duration / 2))
        .Insert(duration / 2, Tween::MoveY(Object(), position.y, duration / 2));
}

void LetterView::SetInteractive(bool value) {
    _collider2D->SetEnabled(value);
    Object().Get<DragDrop>().SetEnabled(value);
}

Promise<> LetterViewsAnimator::SetVisibleAsync(LetterViews views, bool value) {
    Shuffle(views);
    for (const Ref<LetterView>& view : views) {
        _tovuAudio->Play(value ? _appearSound : _disappearSound);
        view->SetVisible(value);
        // The delay follows the last tile too, so the promise ends a moment after its animation
        // has begun.
        co_await Timeline::Delay(value ? _showDelay : _hideDelay);
    }
}

Tween LetterViewsAnimator::HighlightLetters(LetterViews views) const {
    // Tiles are listed in the order they were made, and swaps change their slots, so left to right
    // has to come from the slot index.
    std::ranges::sort(views, {}, [](const Ref<LetterView>& view) { return view->GetSlot().GetIndex(); });
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<LetterView>& view : views)
        roots.emplace_back(view->GetViewRoot());
    return JumpInTurn(roots, 1, _highlightScale, _highlightJump, _highlightAllDuration);
}

} // namespace Ruridid::Minigames::RobotCharges
