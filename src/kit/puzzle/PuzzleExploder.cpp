/*
 * Moves pieces to shuffled slots, at once or along with an animation. The pieces are assigned to
 * slots first, then the derived ExplodeAsync brings them there, and last the slots are emptied.
 * The animated way records where each piece starts, and late updates blend from there to the slot.
 */
#include "kit/puzzle/PuzzleExploder.h"

#include "core/animation/AnimatorExtension.h"
#include "core/util/Collections.h"
#include "engine/animation/Animator.h"

namespace Ruridid {

void PuzzleExploderSlot::ApplyPosition(Vec3 position) {
    if (_dragDrop)
        _dragDrop->SetPosition(position);
}

// The start is read here, so the slot must already hold its piece. An empty slot's zero start has
// no effect while it stays empty.
PuzzleExploderSlotAmount::PuzzleExploderSlotAmount(Ref<PuzzleExploderSlot> slot)
    : _exploderSlot(slot), _position(slot->GetDragDrop() ? slot->GetDragDrop()->GetPosition() : Vec3()) {}

void PuzzleExploderSlotAmount::SetAmount(float amount) const {
    _exploderSlot->ApplyPosition(Lerp(_position, _exploderSlot->Object().Position(), amount));
}

PuzzleExploderSlots PuzzleExploderLayer::GetSlots() const {
    const auto slots = Object().FindAllInChildren<PuzzleExploderSlot>();
    return {slots.begin(), slots.end()};
}

const std::vector<PuzzleExploderSlotAmount>& PuzzleExploderLayer::Slots() {
    if (!_slots) {
        const PuzzleExploderSlots slots = GetSlots();
        _slots.emplace(slots.begin(), slots.end());
    }
    return *_slots;
}

PuzzleExploderSlots PuzzleExploder::GetSlots(int count) const {
    // Order matters: with layers for 4, 12 and 8, six pieces take the 12, not the tighter 8.
    for (const auto* layer : Object().FindAllInChildren<PuzzleExploderLayer>(Inactive::Include))
        if (layer->SlotCount() >= count)
            return ShuffleElements(layer->GetSlots());
    throw InvalidOperationError(Describe() + " has no layer for " + std::to_string(count) + " pieces");
}

Promise<> PuzzleExploder::ExplodeAsync(std::vector<Ref<DragDropPosition>> items) {
    const PuzzleExploderSlots slots = GetSlots(int(items.size()));
    // Counts down so that an index beyond the slots found comes up before any slot has been given
    // a piece.
    for (auto i = std::ssize(items); i-- > 0;)
        At(slots, i, "exploder slots")->SetDragDrop(items[size_t(i)]);
    co_await ExplodeAsync(slots);
    // Slots left filled would move old pieces again in a later, smaller scatter.
    for (const auto& slot : slots)
        slot->SetDragDrop(nullptr);
}

Promise<> PuzzleImmediateExploder::ExplodeAsync(PuzzleExploderSlots slots) {
    for (const auto& slot : slots)
        slot->ApplyPosition();
    return {};
}

void PuzzleExploderAnimator::Validate() {
    Object().Get<Animator>().RequireState(_runState);
}

Promise<> PuzzleExploderAnimator::RunAsync() {
    Animator& animator = Object().Get<Animator>();
    animator.SetTrigger(_runTrigger);
    return WaitStateFinishAsync(animator, _runState);
}

void PuzzleExploderAnimatorAmount::OnLateUpdate() {
    for (const auto& slot : _slots)
        slot.SetAmount(_amount);
}

Promise<> PuzzleAnimatorExploder::ExplodeAsync(PuzzleExploderSlots slots) {
    _animatorAmount->SetSlots(slots);
    co_await _animator->RunAsync();
    // Emptied first, or late updates would go on placing the pieces by _amount; the loop then puts
    // each one exactly on its slot.
    _animatorAmount->SetSlots({});
    for (const auto& slot : slots)
        slot->ApplyPosition();
}

} // namespace Ruridid
