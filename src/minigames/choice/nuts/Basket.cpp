/*
 * Moves an accepted nut into the basket: the drop event starts a catch on the next spot in the
 * ring, whose own picture takes over the dragged nut's pose and tweens home. Each spot records
 * that home pose on creation, before any catch can move it. The draggable's position component
 * stays off until the catch ends.
 */
#include "minigames/choice/nuts/Basket.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "kit/dragdrop/DragDropReceivers.h"

namespace Ruridid::Minigames::Nuts {

void BasketAnimator::SetKeep(bool value) {
    _keepAnimator->SetValue(value);
}

void NutPlace::OnCreate() {
    _targetPosition = Object().LocalPosition();
    _targetRotation = Object().LocalEuler();
    _targetScale = Object().LocalScale();
}

Promise<> NutPlace::CatchAsync(Ref<SceneObject> unit) {
    SceneObject& place = Object();
    place.SetPosition(unit->Position());
    place.SetRotation(unit->Rotation());
    place.SetLocalScale(unit->LocalScale());
    _renderer->SetEnabled(true);

    // The three tweens share one delay and duration, so awaiting the last covers them all: by
    // default 0.3 s of waiting, then 0.3 s of flight.
    Tween::MoveLocal(place, _targetPosition, _duration).SetDelay(_delay);
    Tween::RotateLocal(place, _targetRotation, _duration).SetDelay(_delay);
    co_await Tween::Scale(place, _targetScale, _duration).SetDelay(_delay);
}

void NutsPlaces::OnCreate() {
    _places = RingQueue<Ref<NutPlace>>(Object().FindAllInChildren<NutPlace>());
}

void BasketAnimationHandler::OnCreate() {
    for (DragDropReceivers* nut : Object().FindAllInChildren<DragDropReceivers>())
        nut->applyReceiver += Bind(this, &BasketAnimationHandler::OnApplyReceiver);
}

void BasketAnimationHandler::OnApplyReceiver(const DragDropReceiverEventArgs& e) {
    // Only the drag is captured, by value, since the event arguments are a reference that may not
    // outlive this call.
    RunPromise(*this, Bind(this, [this, dragDrop = e.dragDrop] { return CatchAsync(dragDrop); }));
}

Promise<> BasketAnimationHandler::CatchAsync(Ref<DragDrop> dragDrop) {
    const Ref position = &dragDrop->Object().Get<DragDropPosition>();
    position->SetEnabled(false);
    co_await _places->CatchAsync(dragDrop->Object().Get<BasketNutAnchor>().Anchor());
    position->SetEnabled(true);
}

void NutsCatchPlace::Catch(SceneObject& unit) const {
    Tween::MoveLocal(unit, Vec3(0), _catchDuration);
    Tween::RotateLocal(unit, Vec3(0), _catchDuration);
    Tween::Scale(unit, 1.f, _catchDuration);
}

} // namespace Ruridid::Minigames::Nuts
