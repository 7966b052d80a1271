/*
 * Builds the row of costume slots, turns it and plays out the taps on it. Slot i of the queue
 * belongs to place i: an arrow first rotates the queue, then each slot glides to the place at its
 * new index. A tap is handled according to the slot's state, and taking or choosing a costume
 * sends an event with its id. Turns and taps both switch the arrows off while they run. Initialize
 * has to come before any of this, since it fills the queue and binds the clicks.
 */
#include "map/wardrobe/WardrobeMenu.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/hero/HeroSkins.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "kit/TapRelay.h"

namespace Ruridid {

void WardrobeMenuArrow::OnCreate() {
    _pointerHandler->clicked += Bind(this, &WardrobeMenuArrow::OnClick);
}

void WardrobeMenuArrow::OnClick() {
    _clickAnimator->Run();
    clicked();
}

// Input and look change together, so an arrow drawn as inactive does not react to taps either.
void WardrobeMenuArrow::SetActive(bool value) {
    _pointerHandler->SetEnabled(value);
    _activeAnimator->SetValue(value);
}

// With slots A B C D the order becomes D A B C: A moves from place 0 to place 1, and D wraps round
// to place 0. The check is needed because end() - 1 does not exist for an empty vector.
void WardrobeSlotsQueue::MoveLeft() {
    if (!_allSlots.empty())
        std::ranges::rotate(_allSlots, _allSlots.end() - 1);
}

// The reverse turn: A B C D becomes B C D A.
void WardrobeSlotsQueue::MoveRight() {
    if (!_allSlots.empty())
        std::ranges::rotate(_allSlots, _allSlots.begin() + 1);
}

std::vector<Ref<WardrobeSlot>> WardrobeMenuInitializer::Initialize(float slotMovementDuration) {
    // Kept before any slot is made, because MakeArgs hands it to each of them.
    _slotMovementDuration = slotMovementDuration;
    std::vector<Ref<WardrobeSlot>> slots;
    CreateAndAddExtraSlotsTo(slots);
    CreateAndAddStarsSlotsTo(slots);
    return slots;
}

// The costume being worn is recognised by its id, before the stored state is looked at: a costume
// stored as Applied gives Using while it is the current one.
WardrobeSlotState WardrobeMenuInitializer::GetSlotState(const std::string& id, UserSkinState skinState) const {
    if (id == _skins->GetCurrentSkinConfig().GetId())
        return WardrobeSlotState::Using;
    switch (skinState) {
        case UserSkinState::Unlocked: return WardrobeSlotState::Unlocked;
        case UserSkinState::Applied: return WardrobeSlotState::Applied;
        default: return WardrobeSlotState::Locked;
    }
}

// The 1 is the default costume: 3 extra ones and 4 for stars make 3 + 1 + 4 = 8, so the row needs
// 8 places.
size_t WardrobeMenuInitializer::CountSkins() const {
    const HeroSkinsDatabase& database = _skins->GetDatabase();
    return database.GetExtraSkins().size() + 1 + database.GetStarsSkins().size();
}

void WardrobeMenuInitializer::CreateAndAddExtraSlotsTo(std::vector<Ref<WardrobeSlot>>& slots) const {
    for (const auto& [skin, state] : _skins->GetExtraSkinsData())
        slots.emplace_back(_extraSlotFactory->Instantiate({MakeArgs(*skin, state)}));
}

void WardrobeMenuInitializer::CreateAndAddStarsSlotsTo(std::vector<Ref<WardrobeSlot>>& slots) const {
    for (const auto& [skin, state] : _skins->GetStarsSkinsData())
        slots.emplace_back(_starsSlotFactory->Instantiate({MakeArgs(*skin, state), skin->GetPrice()}));
}

WardrobeSlotInitArgs WardrobeMenuInitializer::MakeArgs(const HeroSkinConfig& skin, UserSkinState state) const {
    const HeroSkinView& view = skin.GetViewByGender(_userProfile->GetUserData().GetGender());
    return {skin.GetId(), view.GetWardrobeView(), GetSlotState(skin.GetId(), state), _slotMovementDuration};
}

// Initialize and ScrollAsync use one index for both places and slots, so a place too many would
// read past the end of the queue.
void WardrobeMenu::Validate() {
    if (const size_t skins = _initializer->CountSkins(); skins != _slotsPositions.size())
        throw InvalidOperationError(
            Format("the wardrobe has {0} places for {1} costumes", _slotsPositions.size(), skins));
}

void WardrobeMenu::Initialize() {
    _slotsQueue = WardrobeSlotsQueue(_initializer->Initialize(_menuMovementDuration));
    _leftArrow->clicked += Bind(this, &WardrobeMenu::OnLeftArrowClicked);
    _rightArrow->clicked += Bind(this, &WardrobeMenu::OnRightArrowClicked);
    for (size_t i = 0; i < _slotsPositions.size(); ++i) {
        WardrobeSlot& slot = *_slotsQueue.GetSlots()[i];
        slot.SetPosition(*_slotsPositions[i]);
        slot.clicked += Bind(this, &WardrobeMenu::OnSlotClicked);
    }
}

WardrobeSlot& WardrobeMenu::GetSlotWithId(const std::string& id) const {
    for (const auto& slot : _slotsQueue.GetSlots())
        if (slot->GetSkinId() == id)
            return *slot;
    throw InvalidOperationError("No slot with skin id" + id);
}

void WardrobeMenu::SetButtonsActive(bool value) {
    _leftArrow->SetActive(value);
    _rightArrow->SetActive(value);
}

void WardrobeMenu::SetSlotsClickable(bool value) {
    for (const auto& slot : _slotsQueue.GetSlots())
        slot->SetClickable(value);
}

// The queue has to be rotated first, since ScrollAsync reads the new order to find each slot's
// place.
void WardrobeMenu::OnLeftArrowClicked() {
    _slotsQueue.MoveLeft();
    RunPromise(Object(), Bind(this, &WardrobeMenu::ScrollAsync));
}

void WardrobeMenu::OnRightArrowClicked() {
    _slotsQueue.MoveRight();
    RunPromise(Object(), Bind(this, &WardrobeMenu::ScrollAsync));
}

// The arrows stay off during the glide, so a second turn cannot be started from them before this
// one ends. Listeners of viewScrolled are told after the arrows work again.
Promise<> WardrobeMenu::ScrollAsync() {
    SetButtonsActive(false);
    for (size_t i = 0; i < _slotsPositions.size(); ++i)
        _slotsQueue.GetSlots()[i]->MoveTo(*_slotsPositions[i]);
    // This waits for the time, not for the slots themselves. It fits because Initialize passed the
    // same duration to the slots for their glides.
    co_await Timeline::Delay(_menuMovementDuration);
    SetButtonsActive(true);
    viewScrolled();
}

void WardrobeMenu::OnSlotClicked(WardrobeSlot& slot) {
    RunPromise(Object(), Bind(this, &WardrobeMenu::HandleSlotClickAsync), slot);
}

// Arrows and slots ignore input until the branch below has finished, including its animations or
// dialog. A tap on the worn costume changes nothing.
Promise<> WardrobeMenu::HandleSlotClickAsync(Ref<WardrobeSlot> slot) {
    SetButtonsActive(false);
    SetSlotsClickable(false);
    switch (slot->GetState()) {
        case WardrobeSlotState::Locked: co_await slot->OnLockedSlotClick(); break;
        case WardrobeSlotState::Unlocked:
            // The slot already counts as Applied when the event goes out. Taking a costume does
            // not put it on: that takes another tap, which then arrives at the Applied case.
            co_await slot->ApplyAsync();
            skinApplied(slot->GetSkinId());
            break;
        case WardrobeSlotState::Applied: co_await ChooseSkinOfSlot(slot); break;
        case WardrobeSlotState::Using: break;
        default: throw ArgumentError(slot->GetSkinId() + " slot state is not set");
    }
    SetSlotsClickable(true);
    SetButtonsActive(true);
}

// Needs a slot in the Using state, which GetSlotState gives to the current costume when the row is
// built.
Promise<> WardrobeMenu::ChooseSkinOfSlot(Ref<WardrobeSlot> slot) {
    const auto& slots = _slotsQueue.GetSlots();
    const auto found =
        std::ranges::find_if(slots, [](const auto& other) { return other->GetState() == WardrobeSlotState::Using; });
    if (found == slots.end())
        throw InvalidOperationError("No skins used");
    const Ref<WardrobeSlot> worn = *found;
    // Sent before the panels change, so listeners can dress the hero while the animations play.
    skinChosen(slot->GetSkinId());
    // The old costume comes off and the new one goes on at the same time; the wait ends when both
    // are done.
    co_await PromiseAll(Object(), {Bind(this, [worn] { return worn->SetUsingAsync(false); }),
                                   Bind(this, [slot] { return slot->SetUsingAsync(true); })});
}

} // namespace Ruridid
