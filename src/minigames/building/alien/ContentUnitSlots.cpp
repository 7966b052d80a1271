/*
 * Keeps the draggable letters and the places of a syllable, and decides which letter fits where. A
 * drop is checked by text against the place under it; when accepted, both sides are marked
 * complete and an event goes out on the bus. Those two marks are the shared state: the wait for a
 * finished syllable, the search for a hint and the reshuffle all read them. Giving a slot a new
 * unit clears its mark, so units have to be set before a round starts waiting.
 */
#include "minigames/building/alien/ContentUnitSlots.h"

#include "core/animation/BoolAnimator.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "kit/dragdrop/DragDrop.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/building/alien/AlienEvents.h"
#include "minigames/framework/units/ContentUnitChildViews.h"

namespace Ruridid::Minigames::Alien {

using namespace BusEvents;

void ContentUnitDragDrop::OnCreate() {
    _dragDrop = Object().Get<DragDrop>();
    _receivers = Object().Get<DragDropReceivers>();
    _dragDropPosition = Object().Get<DragDropPosition>();
    _contentUnitView = Object().Get<ContentUnitChildViews>();
    _receivers->applyReceiver += Bind(this, &ContentUnitDragDrop::OnApplyReceiver);
    _receivers->cancelReceiver += Bind(this, &ContentUnitDragDrop::OnCancelReceiver);
    // A single callback rather than an event: its answer tells whether a place may take the
    // letter.
    _receivers->checkReceiverCallback = Bind(this, &ContentUnitDragDrop::CheckReceiver);
}

void ContentUnitDragDrop::SetContentUnit(IContentUnit* contentUnit) {
    _contentUnit = contentUnit;
    _contentUnitView->SetContentUnit(contentUnit);
}

void ContentUnitDragDrop::SetPosition(Vec3 position, bool immediately) {
    _dragDropPosition->SetPosition(position);
    if (immediately)
        _dragDropPosition->ApplyPositionImmediately();
}

void ContentUnitDragDrop::SetDragEnabled(bool value) {
    _dragDrop->SetEnabled(value);
}

// Switching the component off keeps it from moving the letter. This is one switch and not a count,
// so the first handle let go switches it on again even if another is still held.
Disposable ContentUnitDragDrop::LockPosition() {
    _dragDropPosition->SetEnabled(false);
    return Disposable(Bind(this, &ContentUnitDragDrop::UnLockPosition));
}

void ContentUnitDragDrop::UnLockPosition() {
    _dragDropPosition->SetEnabled(true);
}

bool ContentUnitDragDrop::CheckContentUnit(const IContentUnit* contentUnit) const {
    // Goes by text, so two different units with the same value match. A missing unit on either
    // side matches nothing.
    return _contentUnit && contentUnit && _contentUnit->GetValue() == contentUnit->GetValue();
}

bool ContentUnitDragDrop::CheckReceiver(const DragDropReceiverEventArgs& e) const {
    if (!_contentUnit || !e.receiver)
        return false;
    const auto* receiver = e.receiver->Object().Find<ContentUnitReceiver>();
    // A place that is already filled refuses a second letter, even one with the right text.
    if (!receiver || !receiver->ContentUnit() || receiver->Complete())
        return false;
    // In a syllable with the same letter twice, either copy fits either place.
    return receiver->ContentUnit()->GetValue() == _contentUnit->GetValue();
}

void ContentUnitDragDrop::OnApplyReceiver(const DragDropReceiverEventArgs& e) {
    // Relies on the receiver being set and carrying a ContentUnitReceiver, as CheckReceiver
    // demands.
    auto& receiver = e.receiver->Object().Get<ContentUnitReceiver>();
    // Both marks are set before the event goes out, so a handler that looks at the slots already
    // finds this pair taken.
    _isComplete = true;
    receiver.SetComplete(true);
    _eventBus->Send(ContentUnitApplyBusEvent{this, &receiver});
}

void ContentUnitDragDrop::OnCancelReceiver(const DragDropReceiverEventArgs& e) {
    // The event may come without a receiver, or with one that is no place of a syllable. The place
    // is then null, and handlers have to allow for it.
    _eventBus->Send(
        ContentUnitCancelBusEvent{this, e.receiver ? e.receiver->Object().Find<ContentUnitReceiver>() : nullptr});
}

void ContentUnitReceiver::OnCreate() {
    _contentUnitView = Object().Get<ContentUnitChildViews>();
}

void ContentUnitReceiver::SetContentUnit(IContentUnit* contentUnit) {
    _contentUnit = contentUnit;
    _contentUnitView->SetContentUnit(contentUnit);
}

bool ContentUnitDragDropSlot::IsComplete() const {
    return _dragDrop->IsComplete();
}

void ContentUnitDragDropSlot::SetContentUnit(IContentUnit* contentUnit) {
    // The letter may still lie on a place from the round before, so it is freed and put back home
    // at once, without waiting for it to travel. A reshuffle comes through here as well.
    _dragDrop->SetComplete(false);
    _dragDrop->SetDragEnabled(true);
    SetOriginPosition(true);
    _dragDrop->SetContentUnit(contentUnit);
}

void ContentUnitDragDropSlot::SetVisible(bool value) {
    _animator->SetVisible(*this, value);
}

void ContentUnitDragDropSlot::SetOriginPosition(bool immediately) {
    _dragDrop->SetPosition(Object().Position(), immediately);
}

bool ContentUnitReceiverSlot::IsComplete() const {
    return _receiver->Complete();
}

void ContentUnitReceiverSlot::SetContentUnit(IContentUnit* contentUnit) {
    // A mark left from the last syllable would make the place refuse its letter and count as
    // filled.
    _receiver->SetComplete(false);
    _receiver->SetContentUnit(contentUnit);
}

void ContentUnitReceiverSlot::SetVisible(bool value) {
    _visibleAnimator->SetValue(value);
}

ContentUnitDragDropSlot* ContentUnitsDragSlotsLayout::FindByUnit(const IContentUnit* contentUnit) const {
    // Placed letters are passed over, so when a letter occurs twice, the copy still waiting is
    // found and not the one already in its place.
    for (const auto& slot : _slots)
        if (!slot->IsComplete() && slot->CheckContentUnit(contentUnit))
            return slot.Get();
    return nullptr;
}

// Collects the free slots and their units as two lists of the same length, shuffles only the units
// and deals them back by index. With slots 0 to 3 and slot 1 complete, the units of 0, 2 and 3 are
// dealt over 0, 2 and 3, and slot 1 is not touched.
void ContentUnitsDragSlotsLayout::ShuffleIncompleteSlots() {
    std::vector<ContentUnitDragDropSlot*> incomplete;
    std::vector<IContentUnit*> units;
    for (const auto& slot : _slots) {
        if (!slot->IsComplete()) {
            incomplete.push_back(slot.Get());
            units.push_back(slot->DragDrop().ContentUnit());
        }
    }
    Shuffle(units);
    for (size_t k = 0; k < incomplete.size(); ++k)
        incomplete[k]->SetContentUnit(units[k]);
}

void ContentUnitsReceiverSlots::OnCreate() {
    for (ContentUnitsReceiverSlotsLayout* layout : Object().FindAllInChildren<ContentUnitsReceiverSlotsLayout>())
        _layouts.emplace_back(layout);
}

void ContentUnitsReceiverSlots::SetUnits(const std::vector<IContentUnit*>& contentUnits) {
    ChooseLayout(int(contentUnits.size()));
    // There is no current layout until some syllable has matched one in size.
    if (_currentLayout)
        _currentLayout->SetUnits(contentUnits);
}

void ContentUnitsReceiverSlots::ChooseLayout(int count) {
    for (const auto& layout : _layouts) {
        // The first layout of the right size wins. A layout counts the slots it gathered when it
        // was created, so a syllable of 2 letters takes one with exactly 2 slots.
        if (layout->UnitsCount() == count) {
            _currentLayout = layout;
            return;
        }
    }
}

void BuildsSyllablesByLettersDragDropController::SetReceiverUnits(const std::vector<IContentUnit*>& units) {
    _receiversSlots->SetUnits(units);
}

void BuildsSyllablesByLettersDragDropController::SetReceiversVisible(bool value) {
    if (auto* layout = _receiversSlots->CurrentLayout())
        layout->SetVisible(value);
}

bool BuildsSyllablesByLettersDragDropController::IsReceiverComplete() const {
    const auto* layout = _receiversSlots->CurrentLayout();
    // With no layout there is nothing to fill, which counts as complete; otherwise the wait below
    // would never end.
    return !layout || std::ranges::all_of(layout->Slots(), [](const auto& slot) { return slot->IsComplete(); });
}

Promise<> BuildsSyllablesByLettersDragDropController::WaitReceiverComplete() {
    // Checks again after each yield. Giving up control lets the drops that fill the places be
    // handled in between.
    while (!IsReceiverComplete())
        co_await Promise<>::Yield();
}

std::optional<ContentUnitsPair> BuildsSyllablesByLettersDragDropController::GetFirstCorrectPair() const {
    const auto* layout = _receiversSlots->CurrentLayout();
    if (!layout)
        return std::nullopt;
    for (const auto& slot : layout->Slots()) {
        if (slot->IsComplete())
            continue;
        // Only the first empty place is tried, so hints follow reading order: with M of M, A
        // placed, the pair is the place for A and a free A. If no free letter fits it, later
        // places are not looked at.
        if (ContentUnitDragDropSlot* drag = _dragSlots->FindByUnit(slot->ContentUnit()))
            return ContentUnitsPair{&drag->DragDrop(), &slot->Receiver()};
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Ruridid::Minigames::Alien
