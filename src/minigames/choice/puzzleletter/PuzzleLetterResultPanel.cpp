/*
 * Lays out the word round: it collects both rows of slots, activates as many as the word needs,
 * puts the shuffled letters on the starting row and gives each its own receiver in the word.
 * SetSlots and AddLetters go by index, so the order in which the slots are found is the order of
 * the word. Afterwards a letter's place is known only by its correctReceiver, which may change
 * hands between equal letters.
 */
#include "minigames/choice/puzzleletter/PuzzleLetterResultPanel.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "kit/dragdrop/DragDropReactions.h"
#include "minigames/choice/ListShuffleExtension.h"

namespace Ruridid::Minigames::PuzzleLetter {

namespace {

constexpr const char* kInitSlots = "the starting places of the letters";
constexpr const char* kResultSlots = "the slots of the word";

} // namespace

void PuzzleLetterResultPanel::OnCreate() {
    // Inactive slots are included because SetSlots activates them only later.
    for (auto* slot : _initSlotsParent->FindAllInChildren<PuzzleLetterPanelInitSlot>(Inactive::Include))
        _initSlots.emplace_back(slot);
    for (auto* slot : _resutSlotsParent->FindAllInChildren<PuzzleLetterPanelResultSlot>(Inactive::Include))
        _resultSlots.emplace_back(slot);
}

void PuzzleLetterResultPanel::SetSlots(int count) {
    for (int i = 0; i < count; ++i) {
        At(_initSlots, i, kInitSlots)->Object().SetActive(true);
        At(_resultSlots, i, kResultSlots)->Object().SetActive(true);
    }
}

void PuzzleLetterResultPanel::AddLetters(SolidLetters& letters, const std::vector<std::string>& word) {
    // This reorders the caller's own list, so its indexes no longer follow the word.
    ListShuffleExtension::ShuffleUniquePositions(letters, [](const auto& letter) { return letter->GetLetter(); });
    _letters = letters;

    // Each pass does two separate things: it places the i-th shuffled letter and finds an owner
    // for the word's i-th slot. For "m", "a", "m", the first "m" found gets slot 0 and leaves this
    // list, so that slot 2 goes to the other one.
    SolidLetters unpaired = letters;
    for (int i = 0; i < std::ssize(letters); ++i) {
        Place(*letters[i], At(_initSlots, i, kInitSlots)->Object());
        letters[i]->Object().Get<DragDropReceivers>().enterReceiver +=
            Bind(this, &PuzzleLetterResultPanel::TradeWithTwin);

        const std::string& name = At(word, i, "the letters of the word");
        const auto owner = std::ranges::find_if(unpaired, [&](const auto& each) { return each->GetLetter() == name; });
        if (owner == unpaired.end())
            throw ArgumentError(Format("the word needs another letter '{0}'", name));
        (*owner)->correctReceiver = At(_resultSlots, i, kResultSlots)->Receiver();
        unpaired.erase(owner);
    }
}

void PuzzleLetterResultPanel::Place(PuzzleSolidLetterController& letter, SceneObject& initSlot) const {
    SceneObject& item = letter.Object();
    item.Get<DragDropPositionOnCancel>().SetTarget(initSlot);
    item.Get<DragDropPositionOnCancelReceiver>().SetTarget(initSlot);
    item.Get<DragDrop>().SetPosition(initSlot.Position());
    item.SetLocalScale(Vec3(_scale));
}

// Runs when a letter enters a receiver, so the trade is done before the drop. If the held "a" owns
// slot 0 and is moved over slot 2 of an unplaced "a", they swap, and the held one now belongs in
// slot 2. A twin already in place keeps its slot.
void PuzzleLetterResultPanel::TradeWithTwin(const DragDropReceiverEventArgs& e) {
    auto& held = e.dragDrop->Object().Get<PuzzleSolidLetterController>();
    for (const auto& twin : _letters)
        if (twin->correctReceiver == e.receiver && twin->GetLetter() == held.GetLetter() && !twin->IsComplete())
            return std::swap(twin->correctReceiver, held.correctReceiver);
}

void PuzzleLetterResultPanel::SetVisible(bool visible, int count) {
    for (int i = 0; i < count; ++i)
        At(_resultSlots, i, kResultSlots)->SetVisible(visible);
}

PuzzleLetterPanelResultSlot* PuzzleLetterResultPanel::GetResultSlot(Ref<DragDropReceiver> receiver) const {
    const auto slot =
        std::ranges::find_if(_resultSlots, [&](const auto& each) { return each->Receiver() == receiver; });
    return slot == _resultSlots.end() ? nullptr : slot->Get();
}

// Goes through the slots because _letters is shuffled and trades may have changed the owners.
// Slots without a letter add nothing.
SolidLetters PuzzleLetterResultPanel::LettersInWordOrder() const {
    SolidLetters ordered;
    for (const auto& slot : _resultSlots)
        for (const auto& letter : _letters)
            if (letter->correctReceiver == slot->Receiver())
                ordered.push_back(letter);
    return ordered;
}

} // namespace Ruridid::Minigames::PuzzleLetter
