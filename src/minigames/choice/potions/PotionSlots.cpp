/*
 * Runs the shelf, its bottles and the pot. Each round the controller first gives every slot an
 * answer, then deals it a bottle and shows it. A released bottle leaves its slot, and the event
 * this raises takes the slot off the active list.
 */
#include "minigames/choice/potions/PotionSlots.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/components/ParticlesTrigger.h"
#include "core/util/Collections.h"
#include "core/util/ObjectUtilities.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/render/DrawScope.h"
#include "minigames/framework/units/ContentUnitViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Potions {

Promise<> PotionTween::MoveTo(Vec3 point) {
    return ToPromise(Tween::Move(Object(), point, _moveDuration).SetEase(_moveEasing));
}

Promise<> PotionTween::Hide() {
    return ToPromise(Tween::Scale(Object(), 0.f, _hideDuration).SetEase(_hideEasing));
}

void Potion::SetEffectsVisible(bool value) {
    for (const auto& effect : _effects)
        effect->SetEnabled(value);
}

Promise<> Potion::MoveTo(Vec3 point) {
    // The particles go off before the flight, and nothing here turns them back on; SetVisible does
    // so at the next deal.
    SetEffectsVisible(false);
    return _tween->MoveTo(point);
}

void Potion::SetSortingOrder(int order) {
    _sorting->order = order;
}

void Potion::PlayTap() {
    _tapAnimator->Run();
}

void PotionSlot::SetupAnswer(RoundAnswerPtr answer) {
    _answer = std::move(answer);
    _speaker->SetContentUnit(_answer->GetUnit());
}

void PotionSlot::SetPotion(Potion& potion) {
    _potion = potion;
    // The bottle may come from wherever the last round left it, so its local pose is reset under
    // the new slot.
    potion.Object().SetParent(&Object(), Keep::LocalPose);
    LocalIdentity(potion.Object());
}

Promise<> PotionSlot::SetVisible(bool value) {
    if (value)
        _audio->Play(_appearSound);
    // The effects wait for the slot to finish appearing. The potion is checked after the wait, so
    // a slot emptied meanwhile starts none.
    co_await _visibleAnimator->SetValueAsync(value);
    if (value && _potion)
        _potion->SetEffectsVisible(true);
}

Potion& PotionSlot::ReleasePotion() {
    // The slot must hold a potion here. Its own reference becomes null, so a later touch animates
    // the slot alone.
    Potion& potion = *std::exchange(_potion, nullptr);
    potion.SetEffectsVisible(false);
    potion.Object().SetParent(Object().Parent());
    potionReleased(*this);
    return potion;
}

void PotionSlot::PlayWrongAnswerEffect() {
    _wrongAnswerAnimator->Run();
}

void PotionSlot::OnPointerDown(const PointerEvent&) {
    _clickAnimator->Run();
    if (_potion)
        _potion->PlayTap();
}

void PotionSlotsController::OnCreate() {
    for (const auto& slot : _slots)
        slot->potionReleased += Bind(this, &PotionSlotsController::DeactivateSlot);
}

void PotionSlotsController::SetupAnswers(const std::vector<RoundAnswerPtr>& answers) {
    // The active list shrinks with each release and is refilled here for the new round.
    _activeSlots = _slots;
    if (answers.size() != _potions.size())
        throw InvalidOperationError("Not enough potions or correct units");
    for (int i = 0; i < SlotsCount(); ++i)
        _slots[i]->SetupAnswer(At(answers, i, "the potions' answers"));
}

Promise<> PotionSlotsController::SetVisibleAsync() {
    if (_slots.size() != _potions.size())
        throw InvalidOperationError("Not enough potions or slots");
    // Drawing from a copy deals each bottle once and keeps _potions whole for the next round.
    // Equal counts ensure the copy never runs out before the slots do.
    std::vector<Ref<Potion>> undealt = _potions;
    for (const auto& slot : _slots) {
        slot->SetPotion(*RemoveRandom(undealt));
        co_await slot->SetVisible(true);
    }
}

void Pot::PlaySound(bool value) {
    if (value)
        _audio->Play(_potSound);
    else
        _audio->Stop(_potSound);
}

void Pot::PlaySuccess() {
    _successAnimator->Run();
}

} // namespace Ruridid::Minigames::Potions
