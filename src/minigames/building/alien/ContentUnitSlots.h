#pragma once

#include "core/async/Promise.h"
#include "core/util/Disposable.h"
#include "engine/base/Errors.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {
class BoolAnimator;
class ContentUnitChildViews;
class DragDrop;
class DragDropPosition;
class DragDropReceivers;
class IContentUnit;
struct DragDropReceiverEventArgs;
} // namespace Ruridid

namespace Ruridid::Minigames::Alien {

class ContentUnitDragDropSlot;
class ContentUnitSlot;

/// A letter that the child drags onto a place of the syllable. It says on the bus whether the place took it.
class ContentUnitDragDrop : public Component {
public:
    IContentUnit* ContentUnit() const { return _contentUnit; }
    void SetContentUnit(IContentUnit* contentUnit);
    bool IsComplete() const { return _isComplete; }
    void SetComplete(bool value) { _isComplete = value; }
    void SetPosition(Vec3 position, bool immediately);
    void SetDragEnabled(bool value);
    /// Holds the letter where it is, free for a tween, until the handle lets go.
    Disposable LockPosition();
    /// Whether both show the same text.
    bool CheckContentUnit(const IContentUnit* contentUnit) const;

private:
    void OnCreate() override;
    bool CheckReceiver(const DragDropReceiverEventArgs& e) const;
    void OnApplyReceiver(const DragDropReceiverEventArgs& e);
    void OnCancelReceiver(const DragDropReceiverEventArgs& e);
    void UnLockPosition();

    Ref<DragDrop> _dragDrop;
    Ref<DragDropReceivers> _receivers;
    Ref<DragDropPosition> _dragDropPosition;
    Ref<ContentUnitChildViews> _contentUnitView;
    IContentUnit* _contentUnit = nullptr;
    bool _isComplete = false;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(ContentUnitDragDrop, (Component), (), (), (_eventBus))
};

/// A place of the syllable that waits for one letter.
class ContentUnitReceiver : public Component {
public:
    IContentUnit* ContentUnit() const { return _contentUnit; }
    void SetContentUnit(IContentUnit* contentUnit);
    bool Complete() const { return _complete; }
    void SetComplete(bool value) { _complete = value; }

private:
    void OnCreate() override;

    Ref<ContentUnitChildViews> _contentUnitView;
    IContentUnit* _contentUnit = nullptr;
    bool _complete = false;

    BOOST_DESCRIBE_CLASS(ContentUnitReceiver, (Component), (), (), ())
};

/// Shows and hides a layout's slots.
class ContentUnitsSlotsLayoutAnimator : public Component {
public:
    using Slots = std::vector<Ref<ContentUnitSlot>>;

    /// Starts it and returns.
    virtual void SetVisible(Slots slots, bool value) = 0;
    virtual Promise<> SetVisibleAsync(Slots slots, bool value) = 0;

    BOOST_DESCRIBE_CLASS(ContentUnitsSlotsLayoutAnimator, (Component), (), (), ())
};

/// Shows, hides and eats the letter of one drag slot.
class ContentUnitDragSlotAnimator : public Component {
public:
    virtual void SetVisible(ContentUnitDragDropSlot& slot, bool value) = 0;

    BOOST_DESCRIBE_CLASS(ContentUnitDragSlotAnimator, (Component), (), (), ())
};

/// A place in a layout for one unit.
class ContentUnitSlot : public Component {
public:
    virtual bool IsComplete() const = 0;
    virtual void SetContentUnit(IContentUnit* contentUnit) = 0;
    virtual void SetVisible(bool value) = 0;

    BOOST_DESCRIBE_CLASS(ContentUnitSlot, (Component), (), (), ())
};

/// Where a letter waits to be dragged. The slot's own position is the letter's home.
class ContentUnitDragDropSlot : public ContentUnitSlot {
public:
    bool IsComplete() const override;
    void SetContentUnit(IContentUnit* contentUnit) override;
    void SetVisible(bool value) override;
    void SetOriginPosition(bool immediately);
    ContentUnitDragDrop& DragDrop() const { return *_dragDrop; }
    bool CheckContentUnit(const IContentUnit* contentUnit) const { return _dragDrop->CheckContentUnit(contentUnit); }

private:
    Ref<ContentUnitDragDrop> _dragDrop;
    Ref<ContentUnitDragSlotAnimator> _animator;

    BOOST_DESCRIBE_CLASS(ContentUnitDragDropSlot, (ContentUnitSlot), (), (), (_dragDrop, _animator))
};

/// Holds one place of the syllable.
class ContentUnitReceiverSlot : public ContentUnitSlot {
public:
    bool IsComplete() const override;
    void SetContentUnit(IContentUnit* contentUnit) override;
    void SetVisible(bool value) override;
    ContentUnitReceiver& Receiver() const { return *_receiver; }
    IContentUnit* ContentUnit() const { return _receiver->ContentUnit(); }

private:
    Ref<ContentUnitReceiver> _receiver;
    Ref<BoolAnimator> _visibleAnimator;

    BOOST_DESCRIBE_CLASS(ContentUnitReceiverSlot, (ContentUnitSlot), (), (), (_receiver, _visibleAnimator))
};

/// A row of slots.
class ContentUnitsSlotsLayout : public Component {
public:
    /// Needs a unit for every slot.
    virtual void SetUnits(const std::vector<IContentUnit*>& contentUnits) = 0;
    virtual void SetVisible(bool value) = 0;
    virtual int UnitsCount() const = 0;

    BOOST_DESCRIBE_CLASS(ContentUnitsSlotsLayout, (Component), (), (), ())
};

/// A row of slots of one kind: those active on and below its object when it was created, in hierarchy order.
template <class TSlot>
class ContentUnitsSlotsLayoutOf : public ContentUnitsSlotsLayout {
public:
    void SetUnits(const std::vector<IContentUnit*>& contentUnits) override {
        for (size_t i = 0; i < _slots.size(); ++i)
            _slots[i]->SetContentUnit(At(contentUnits, (long long)i, "the units of a layout"));
    }
    void SetVisible(bool value) override { _animator->SetVisible(AsSlots(_slots), value); }
    int UnitsCount() const override { return int(_slots.size()); }

    void SetIncompleteVisible(bool value) { _animator->SetVisible(Select(false), value); }
    Promise<> SetIncompleteVisibleAsync(bool value) { return _animator->SetVisibleAsync(Select(false), value); }
    Promise<> SetCompleteVisibleAsync(bool value) { return _completeAnimator->SetVisibleAsync(Select(true), value); }
    const std::vector<Ref<TSlot>>& Slots() const { return _slots; }

protected:
    void OnCreate() override {
        for (TSlot* slot : Object().template FindAllInChildren<TSlot>())
            _slots.emplace_back(slot);
    }

    std::vector<Ref<TSlot>> _slots;

private:
    static ContentUnitsSlotsLayoutAnimator::Slots AsSlots(const std::vector<Ref<TSlot>>& slots) {
        return {slots.begin(), slots.end()};
    }
    ContentUnitsSlotsLayoutAnimator::Slots Select(bool complete) const {
        ContentUnitsSlotsLayoutAnimator::Slots selected;
        for (const Ref<TSlot>& slot : _slots)
            if (slot->IsComplete() == complete)
                selected.emplace_back(slot);
        return selected;
    }

    Ref<ContentUnitsSlotsLayoutAnimator> _animator;
    Ref<ContentUnitsSlotsLayoutAnimator> _completeAnimator;

    BOOST_DESCRIBE_CLASS(ContentUnitsSlotsLayoutOf, (ContentUnitsSlotsLayout), (), (), (_animator, _completeAnimator))
};

/// The row of letters to drag.
class ContentUnitsDragSlotsLayout : public ContentUnitsSlotsLayoutOf<ContentUnitDragDropSlot> {
public:
    /// The first free slot whose letter shows this unit's text, or null.
    ContentUnitDragDropSlot* FindByUnit(const IContentUnit* contentUnit) const;
    /// Deals the free letters out again over their own slots.
    void ShuffleIncompleteSlots();

    BOOST_DESCRIBE_CLASS(ContentUnitsDragSlotsLayout, (ContentUnitsSlotsLayoutOf), (), (), ())
};

/// The places of a syllable of one length.
class ContentUnitsReceiverSlotsLayout : public ContentUnitsSlotsLayoutOf<ContentUnitReceiverSlot> {
    BOOST_DESCRIBE_CLASS(ContentUnitsReceiverSlotsLayout, (ContentUnitsSlotsLayoutOf), (), (), ())
};

/// Chooses among its layouts the one with a slot for every unit.
class ContentUnitsReceiverSlots : public Component {
public:
    /// With no layout of that size, the current one stays.
    void SetUnits(const std::vector<IContentUnit*>& contentUnits);
    ContentUnitsReceiverSlotsLayout* CurrentLayout() const { return _currentLayout.Get(); }

private:
    void OnCreate() override;
    void ChooseLayout(int count);

    std::vector<Ref<ContentUnitsReceiverSlotsLayout>> _layouts;
    Ref<ContentUnitsReceiverSlotsLayout> _currentLayout;

    BOOST_DESCRIBE_CLASS(ContentUnitsReceiverSlots, (Component), (), (), ())
};

/// A free letter and an empty place that takes it.
struct ContentUnitsPair {
    Ref<ContentUnitDragDrop> dragDrop;
    Ref<ContentUnitReceiver> receiver;
};

/// What a round of building a syllable reaches the letters and places through.
class BuildsSyllablesByLettersDragDropController : public Component {
public:
    int DragSlotsCount() const { return _dragSlots->UnitsCount(); }
    ContentUnitsDragSlotsLayout& DragSlots() const { return *_dragSlots; }
    void SetDragUnits(const std::vector<IContentUnit*>& units) { _dragSlots->SetUnits(units); }
    void SetDragsVisible(bool value) { _dragSlots->SetVisible(value); }
    void SetReceiverUnits(const std::vector<IContentUnit*>& units);
    void SetReceiversVisible(bool value);
    Promise<> SetCompleteDragsVisibleAsync(bool value) { return _dragSlots->SetCompleteVisibleAsync(value); }
    Promise<> SetIncompleteDragsVisibleAsync(bool value) { return _dragSlots->SetIncompleteVisibleAsync(value); }
    void ShuffleIncompleteSlots() { _dragSlots->ShuffleIncompleteSlots(); }
    /// Completes once every place of the current layout is filled.
    Promise<> WaitReceiverComplete();
    std::optional<ContentUnitsPair> GetFirstCorrectPair() const;
    ContentUnitsReceiverSlotsLayout* CurrentReceivers() const { return _receiversSlots->CurrentLayout(); }

private:
    bool IsReceiverComplete() const;

    Ref<ContentUnitsDragSlotsLayout> _dragSlots;
    Ref<ContentUnitsReceiverSlots> _receiversSlots;

    BOOST_DESCRIBE_CLASS(BuildsSyllablesByLettersDragDropController, (Component), (), (), (_dragSlots, _receiversSlots))
};

} // namespace Ruridid::Minigames::Alien
