/*
 * Moves a costume slot between the places of the row and plays its change of state. The type of
 * the place decides whether the shelves and the panel are shown and whether the collider is on.
 * The state is passed to both animators in Init; later changes play their animations first and
 * store the new state at the end, so GetState gives the old one until then.
 */
#include "map/wardrobe/WardrobeSlot.h"

#include "core/async/PromiseExtension.h"
#include "engine/physics/Collider.h"
#include "engine/text/Text.h"
#include "kit/TapRelay.h"
#include "map/wardrobe/WardrobeDialogs.h"

namespace Ruridid {

using enum WardrobeSlotPositionType;

void WardrobeSlot::Init(const WardrobeSlotInitArgs& args) {
    _skinId = args.id;
    SetState(args.state);
    _tween->Init(args.movementDuration);
    _shelvesView->Set(args.view);
    _pointerHandler->clicked += Bind(this, [this] { clicked(*this); });
}

void WardrobeSlot::SetState(WardrobeSlotState state) {
    _state = state;
    _ownagePanelAnimator->SetState(state);
    _animator->SetState(state);
}

// Separate from the collider, which follows the place: turning this on does not make a slot at a
// side place tappable.
void WardrobeSlot::SetClickable(bool value) {
    _pointerHandler->SetEnabled(value);
}

void WardrobeSlot::SetPosition(const WardrobeSlotPosition& position) {
    const WardrobeSlotPositionType type = position.GetType();
    _animator->SetVisible(type == Side || type == Active);
    _ownagePanelAnimator->SetVisible(type == Active);
    Object().SetPosition(position.GetPosition());
    Occupy(type);
}

void WardrobeSlot::MoveTo(WardrobeSlotPosition& position) {
    RunPromise(Object(), Bind(this, &WardrobeSlot::MoveAsync), position);
}

// The shelves and the panel change at different moments of the glide, depending on where it leads.
// The collider and the stored place type change only on arrival.
Promise<> WardrobeSlot::MoveAsync(Ref<WardrobeSlotPosition> position) {
    const WardrobeSlotPositionType type = position->GetType();
    if (type == Side) {
        // Shown before the glide, so that a slot coming from a hidden place is seen sliding in;
        // the panel goes at once, since it belongs to the active place.
        _animator->SetVisible(true);
        _ownagePanelAnimator->SetVisible(false);
        co_await _tween->MoveTo(position->GetPosition());
        activated(false);
    } else if (type == Active) {
        // The shelves are not switched on here, so the slot has to be visible already, as it is at
        // a side place. The panel waits for the arrival.
        co_await _tween->MoveTo(position->GetPosition());
        _ownagePanelAnimator->SetVisible(true);
        activated(true);
    } else if (_currentPositionType == Inactive) {
        // From one hidden place to another nobody would see the glide, so the slot jumps.
        SetPosition(*position);
    } else {
        // A slot leaving view is hidden only after it has arrived.
        co_await _tween->MoveTo(position->GetPosition());
        _animator->SetVisible(false);
    }
    Occupy(type);
}

void WardrobeSlot::Occupy(WardrobeSlotPositionType type) {
    _collider->SetEnabled(type == Active);
    _currentPositionType = type;
}

Promise<> WardrobeSlot::ApplyAsync() {
    co_await _ownagePanelAnimator->ApplyAsync();
    _animator->ShowFirstClickEffect();
    co_await _animator->ApplyAsync();
    _state = WardrobeSlotState::Applied;
}

Promise<> WardrobeSlot::SetUsingAsync(bool value) {
    if (value) {
        _animator->ShowChoose();
        // Ends the effect that ApplyAsync switched on when the costume was taken.
        _animator->HideFirstClickEffect();
        co_await _ownagePanelAnimator->UseAsync();
        _state = WardrobeSlotState::Using;
    } else {
        co_await _ownagePanelAnimator->TakeOffAsync();
        _state = WardrobeSlotState::Applied;
    }
}

void WardrobeStarsSlot::Init(const WardrobeStarsSlotInitArgs& args) {
    WardrobeSlot::Init(args.mainArgs);
    _price = args.price;
    _priceText->SetText(std::to_string(_price));
}

// The menu awaits this promise, so its input stays off until the dialog's promise completes.
Promise<> WardrobeStarsSlot::OnLockedSlotClick() {
    return _dialogsController->ShowStarsDialog(_price);
}

} // namespace Ruridid
