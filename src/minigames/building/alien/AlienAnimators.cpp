/*
 * Moves the placed letters into the alien's mouth and has the alien react. The complete layout
 * animator raises AnimationStart, goes through the slots one by one and then raises
 * AnimationFinish; the controller listens to both, opening the mouth on the first, closing it and
 * chewing on the second. A letter's own flight sends a bus event when it arrives, which the
 * controller answers with the crunch.
 */
#include "minigames/building/alien/AlienAnimators.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "engine/animation/Tween.h"
#include "engine/render/Particles.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Alien {

using namespace BusEvents;

void ContentUnitsSlotsDelayLayoutAnimator::Start(Slots slots, bool value) {
    // The call is virtual, so a start from the complete layout animator runs that class's own
    // SetVisibleAsync.
    RunPromise(Object(), Bind(this, [this, slots, value] { return SetVisibleAsync(slots, value); }));
}

void ContentUnitsSlotsDelayLayoutAnimator::SetVisible(Slots slots, bool value) {
    Shuffle(slots);
    Start(std::move(slots), value);
}

Promise<> ContentUnitsSlotsDelayLayoutAnimator::SetVisibleAsync(Slots slots, bool value) {
    if (value)
        TovuAudioExtensions::Play(*_tovuAudio, _showAudio);
    for (const Ref<ContentUnitSlot>& slot : slots) {
        if (slot)
            slot->SetVisible(value);
        // An empty entry takes its turn too, and a delay follows the last slot: five slots at 0.1
        // s resolve after about 0.5 s.
        co_await Timeline::Delay(_delay);
    }
}

void ContentUnitsSlotsCompleteLayoutAnimator::SetVisible(Slots slots, bool value) {
    Start(std::move(slots), value);
}

Promise<> ContentUnitsSlotsCompleteLayoutAnimator::SetVisibleAsync(Slots slots, bool value) {
    AnimationStart();
    co_await Timeline::Delay(_startDelay);
    for (const Ref<ContentUnitSlot>& slot : slots) {
        if (slot)
            slot->SetVisible(value);
        co_await Timeline::Delay(_delay);
    }
    // With the default values the last slot has 0.1 + 0.6 = 0.7 s before the finish, longer than
    // the 0.5 s flight in EatAsync.
    co_await Timeline::Delay(_finishDelay);
    AnimationFinish();
}

void ContentUnitDragSlotEatAnimator::SetVisible(ContentUnitDragDropSlot& slot, bool value) {
    if (value || !slot.IsComplete()) {
        // A flight under way is stopped before scale and position are put back, so that it does
        // not go on to send its event and hide the letter.
        CancelPromise(Object(), Bind(this, &ContentUnitDragSlotEatAnimator::EatAsync));
        slot.DragDrop().Object().SetLocalScale(1);
        slot.SetOriginPosition(true);
        _visibleAnimator->SetValue(value);
        return;
    }
    RunPromise(Object(), Bind(this, &ContentUnitDragSlotEatAnimator::EatAsync), Ref(&slot));
}

Promise<> ContentUnitDragSlotEatAnimator::EatAsync(Ref<ContentUnitDragDropSlot> slot) {
    SceneObject& letter = slot->DragDrop().Object();
    // Let go also when the flight is cut off, or the letter would never follow its slot again.
    const Disposable lock = Disposable::Always(slot->DragDrop().LockPosition());
    // Not awaited: the shrinking runs beside the move for the same duration, so both end together.
    Tween::Scale(letter, _hideScale, _moveDuration);
    co_await Tween::Move(letter, _target->Target().Position(), _moveDuration).SetEase(Ease::InCubic);
    _eventBus->Send(HideCorrectContentUnitBusEvent());
    _visibleAnimator->SetValue(false);
}

void AlienAnimator::SetMouthOpen(bool value) {
    _mouthAnimator->SetValue(value);
}

void AlienAnimator::Eat() {
    _eatAnimator->Run();
}

void AlienAnimator::EatFx() {
    if (_eatFx)
        _eatFx->Play();
    _tovuAudio->PlayFx(_eatAudio);
}

void AlienController::OnCreate() {
    _completeLayoutAnimator->AnimationStart += Bind(this, &AlienController::OnOpen);
    _completeLayoutAnimator->AnimationFinish += Bind(this, &AlienController::OnFinish);
    _eventBus->Subscribe(this, &AlienController::OnHide);
}

void AlienController::OnDestroy() {
    _eventBus->UnSubscribe(this, &AlienController::OnHide);
}

void AlienController::OnFinish() {
    _alienAnimator->SetMouthOpen(false);
    _alienAnimator->Eat();
}

} // namespace Ruridid::Minigames::Alien
