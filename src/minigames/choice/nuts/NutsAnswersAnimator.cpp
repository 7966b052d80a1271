/*
 * Stages the nuts and squirrels of each round as timed coroutines. Hiding judges how the round
 * ended and leaves the result in _needJump; the next show reads it and, if it is set, brings the
 * squirrels down before the first nut appears. The flag starts true, so the first show begins with
 * that jump too.
 */
#include "minigames/choice/nuts/NutsAnswersAnimator.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/render/DrawScope.h"
#include "minigames/choice/nuts/Basket.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Nuts {

namespace {

NutSlotAnimator& AnimatorOf(const AnswerDragDropSlot& slot) {
    return slot.GetItem().Object().Get<NutSlotAnimator>();
}

} // namespace

bool NutSlotAnimator::IsVisible() const {
    return _visibleAnimator->BoolValue();
}

void NutSlotAnimator::Broke() {
    _brokeAnimator->Run();
}

void SquirrelAnimator::SetSwing(bool value) {
    _swingAnimator->SetValue(value);
}

void SquirrelAnimator::SetKeep(bool value) {
    _keepAnimator->SetValue(value);
}

void SquirrelAnimator::JumpTop() {
    RunPromise(Object(), Bind(this, &SquirrelAnimator::JumpTopAsync));
}

void SquirrelAnimator::JumpBot() {
    RunPromise(Object(), Bind(this, &SquirrelAnimator::JumpBotAsync));
}

Promise<> SquirrelAnimator::JumpTopAsync() {
    return _jumpTopAnimator->RunAsync();
}

Promise<> SquirrelAnimator::JumpBotAsync() {
    return _jumpBotAnimator->RunAsync();
}

void SquirrelAnimator::OnLateUpdate() {
    // The amount blends two world positions: 0.25 puts the root a quarter of the way from _jumpTop
    // to _jumpBot. If one of the three objects is not set, the root is left alone.
    if (_rootTransform && _jumpTop && _jumpBot)
        _rootTransform->SetPosition(Lerp(_jumpTop->Position(), _jumpBot->Position(), _amountTopBot));
}

void NutsAnswersAnimator::OnCreate() {
    // Kept before a jump can overwrite it, since JumpTopAndSwing puts this order back.
    _originSquirrelsSortingOrder = _squirrelsSortGroup->order;
}

Promise<> NutsAnswersAnimator::ShowAsync(AnswerSlots slots) {
    if (_needJump)
        co_await JumpBotAndKeep();
    Shuffle(slots);
    _tovuAudio->Play(_appearSound);
    for (const auto& slot : slots) {
        // The nut goes to its origin first and is shown only then.
        slot->SetOriginPosition(true);
        slot->SetVisible(true);
        co_await Timeline::Delay(_showDelay);
    }
}

Promise<> NutsAnswersAnimator::HideAsync(AnswerSlots slots) {
    // A right nut still in view means the round was lost. With none in view, or with no slots, the
    // nuts just hide in turn. This is no coroutine, so the flag is set as soon as the call is
    // made.
    _needJump = !AreAllVisibleIncorrect(slots);
    return _needJump ? HideMistakeAsync(slots) : HideInTurn(ShuffleElements(slots));
}

Promise<> NutsAnswersAnimator::HideMistakeAsync(AnswerSlots slots) {
    co_await JumpTopAndSwing();
    co_await Timeline::Delay(0.2f);
    Shuffle(slots);
    // Position control stays off, and the basket's sorting group on, until the last nut has been
    // hidden; both are put back below for the next round.
    for (const auto& slot : slots)
        slot->SetDragDropPositionEnabled(false);
    _basketSortGroup->SetEnabled(true);

    for (const auto& slot : slots) {
        AnimatorOf(*slot).Broke();
        co_await Timeline::Delay(_brokeDelay);
    }
    SetSwing(false);
    co_await HideInTurn(slots);

    for (const auto& slot : slots)
        slot->SetDragDropPositionEnabled(true);
    _basketSortGroup->SetEnabled(false);
}

Promise<> NutsAnswersAnimator::HideInTurn(AnswerSlots slots) {
    for (const auto& slot : slots) {
        slot->SetVisible(false);
        co_await Timeline::Delay(_hideDelay);
    }
}

Promise<> NutsAnswersAnimator::JumpBotAndKeep() {
    SetSwing(false);
    co_await Jump(&SquirrelAnimator::JumpBot, _squirrelsSortingOrder);
    SetKeep(true);
}

Promise<> NutsAnswersAnimator::JumpTopAndSwing() {
    SetKeep(false);
    co_await Timeline::Delay(_jumpDelay);
    co_await Jump(&SquirrelAnimator::JumpTop, _originSquirrelsSortingOrder);
    SetSwing(true);
}

Promise<> NutsAnswersAnimator::Jump(void (SquirrelAnimator::*jump)(), int sortingOrder) {
    // Each jump is started without being awaited, so the squirrels overlap, one _jumpDelay apart.
    // With two squirrels and the default delays, the sorting order changes after 0.4 s and the
    // call ends after 0.87 s.
    for (const auto& squirrel : _squirrelAnimators) {
        (*squirrel.*jump)();
        co_await Timeline::Delay(_jumpDelay);
    }
    _squirrelsSortGroup->order = sortingOrder;
    co_await Timeline::Delay(_jumpFinishDelay);
}

bool NutsAnswersAnimator::AreAllVisibleIncorrect(const AnswerSlots& slots) {
    return std::ranges::none_of(slots,
                                [](const auto& slot) { return slot->IsCorrect() && AnimatorOf(*slot).IsVisible(); });
}

void NutsAnswersAnimator::SetSwing(bool value) {
    for (const auto& squirrel : _squirrelAnimators)
        squirrel->SetSwing(value);
    for (const auto& tree : _swingTrees)
        tree->SetValue(value);
}

void NutsAnswersAnimator::SetKeep(bool value) {
    _basketAnimator->SetKeep(value);
    for (const auto& squirrel : _squirrelAnimators)
        squirrel->SetKeep(value);
}

} // namespace Ruridid::Minigames::Nuts
