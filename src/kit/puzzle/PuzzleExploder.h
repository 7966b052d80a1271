#pragma once

#include "core/async/Promise.h"
#include "kit/dragdrop/DragDropPosition.h"

namespace Ruridid {

/// A place that a piece can be scattered to. Without a piece, it does nothing.
class PuzzleExploderSlot : public Component {
public:
    Ref<DragDropPosition> GetDragDrop() const { return _dragDrop; }
    void SetDragDrop(Ref<DragDropPosition> value) { _dragDrop = value; }

    void ApplyPosition() { ApplyPosition(Object().Position()); }
    void ApplyPosition(Vec3 position);

private:
    Ref<DragDropPosition> _dragDrop;

    BOOST_DESCRIBE_CLASS(PuzzleExploderSlot, (Component), (), (), ())
};

using PuzzleExploderSlots = std::vector<Ref<PuzzleExploderSlot>>;

/// The way of a slot's piece from where it is now to the slot.
class PuzzleExploderSlotAmount {
public:
    explicit PuzzleExploderSlotAmount(Ref<PuzzleExploderSlot> slot);

    void SetAmount(float amount) const;

private:
    Ref<PuzzleExploderSlot> _exploderSlot;
    Vec3 _position;
};

/// One arrangement of slots, for up to `_slotCount` pieces.
class PuzzleExploderLayer : public Component {
public:
    int SlotCount() const { return _slotCount; }
    /// The active ones.
    PuzzleExploderSlots GetSlots() const;
    /// The ways to the slots, as they were when first asked for.
    const std::vector<PuzzleExploderSlotAmount>& Slots();

private:
    int _slotCount = 0;
    std::optional<std::vector<PuzzleExploderSlotAmount>> _slots;

    BOOST_DESCRIBE_CLASS(PuzzleExploderLayer, (Component), (), (), (_slotCount))
};

/// Scatters pieces at random over the slots of the first layer below it that has room for them.
class PuzzleExploder : public Component {
public:
    /// Fails with InvalidOperationError, before anything has moved, when no layer has room.
    Promise<> ExplodeAsync(std::vector<Ref<DragDropPosition>> items);
    /// All the slots of the chosen layer, shuffled.
    PuzzleExploderSlots GetSlots(int count) const;

protected:
    /// Brings each slot's piece, if it has one, to the slot.
    virtual Promise<> ExplodeAsync(PuzzleExploderSlots slots) = 0;

    BOOST_DESCRIBE_CLASS(PuzzleExploder, (Component), (), (), ())
};

class PuzzleImmediateExploder : public PuzzleExploder {
public:
    using PuzzleExploder::ExplodeAsync;

private:
    Promise<> ExplodeAsync(PuzzleExploderSlots slots) override;

    BOOST_DESCRIBE_CLASS(PuzzleImmediateExploder, (PuzzleExploder), (), (), ())
};

/// Plays the scatter on the Animator of its object.
class PuzzleExploderAnimator : public Component {
public:
    Promise<> RunAsync();

private:
    void Validate() override;

    std::string _runTrigger = "Run", _runState = "Run";

    BOOST_DESCRIBE_CLASS(PuzzleExploderAnimator, (Component), (), (), (_runTrigger, _runState))
};

/// Keeps pieces as far along the ways to their slots as the animated `_amount` says.
class PuzzleExploderAnimatorAmount : public Component {
public:
    void SetSlots(const PuzzleExploderSlots& slots) {
        _slots = std::vector<PuzzleExploderSlotAmount>(slots.begin(), slots.end());
    }

private:
    void OnLateUpdate() override;

    float _amount = 0;
    std::vector<PuzzleExploderSlotAmount> _slots;

    BOOST_DESCRIBE_CLASS(PuzzleExploderAnimatorAmount, (Component), (), (), (_amount))
};

/// Scatters at the pace of an animation.
class PuzzleAnimatorExploder : public PuzzleExploder {
public:
    using PuzzleExploder::ExplodeAsync;

private:
    Promise<> ExplodeAsync(PuzzleExploderSlots slots) override;

    Ref<PuzzleExploderAnimator> _animator;
    Ref<PuzzleExploderAnimatorAmount> _animatorAmount;

    BOOST_DESCRIBE_CLASS(PuzzleAnimatorExploder, (PuzzleExploder), (), (), (_animator, _animatorAmount))
};

} // namespace Ruridid
