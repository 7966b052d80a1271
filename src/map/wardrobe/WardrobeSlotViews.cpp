/*
 * Turns a slot's state into animator parameters and shelf pictures. SetState sets a look without
 * waiting, for a slot being built, while the methods that return promises start a change and
 * follow the animator until it reaches a named state. Those names are plain strings, so they are
 * checked in Validate before the waits depend on them.
 */
#include "map/wardrobe/WardrobeSlotViews.h"

#include "core/animation/AnimatorExtension.h"
#include "core/animation/BoolAnimator.h"
#include "data/hero/HeroSkinConfig.h"
#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"

namespace Ruridid {

void WardrobeMenuSlotShelvesView::Set(const HeroSkinWardrobeView& view) {
    _topShelfRenderer->image = view.GetTopShelfSprite();
    _midShelfRenderer->image = view.GetMidShelfSprite();
    _botShelfRenderer->image = view.GetBotShelfSprite();
}

void WardrobeSlotAnimator::Validate() {
    _animator->RequireState(_applyStateName);
}

void WardrobeSlotAnimator::SetVisible(bool value) {
    _animator->SetBool(_visibleBool, value);
}

// Owned and worn costumes look the same on the shelves; the panel tells them apart.
void WardrobeSlotAnimator::SetState(WardrobeSlotState state) {
    _animator->SetBool(_applyBool, state == WardrobeSlotState::Applied || state == WardrobeSlotState::Using);
}

void WardrobeSlotAnimator::ShowFirstClickEffect() {
    _firstClickAnimator->SetValue(true);
}

void WardrobeSlotAnimator::HideFirstClickEffect() {
    _firstClickAnimator->SetValue(false);
}

void WardrobeSlotAnimator::ShowChoose() {
    _animator->SetTrigger(_chooseTrigger);
}

// Waits for the state to finish, while the panel's methods wait only for a state to be entered.
Promise<> WardrobeSlotAnimator::ApplyAsync() {
    _animator->SetTrigger(_applyTrigger);
    return WaitStateFinishAsync(*_animator, _applyStateName);
}

void WardrobeOwnagePanelAnimator::Validate() {
    _animator->RequireState(_usingState);
    _animator->RequireState(_appliedState);
}

void WardrobeOwnagePanelAnimator::SetVisible(bool value) {
    _visibleAnimator->SetValue(value);
}

// With the default numbers, a worn costume gives index 3 with the bool on, an owned one index 2
// with it off, and a new one index 1. For Locked and None nothing is set, so the animator keeps
// the values it has.
void WardrobeOwnagePanelAnimator::SetState(WardrobeSlotState state) {
    if (state == WardrobeSlotState::Using || state == WardrobeSlotState::Applied) {
        const bool isUsing = state == WardrobeSlotState::Using;
        _animator->SetBool(_usingBool, isUsing);
        _animator->SetInteger(_stateIndexName, isUsing ? _usedIndex : _appliedIndex);
    } else if (state == WardrobeSlotState::Unlocked) {
        _animator->SetInteger(_stateIndexName, _unlockedIndex);
    }
}

Promise<> WardrobeOwnagePanelAnimator::ApplyAsync() {
    _animator->SetTrigger(_applyTrigger);
    return WaitStateEnterAsync(*_animator, _appliedState);
}

Promise<> WardrobeOwnagePanelAnimator::UseAsync() {
    _animator->SetBool(_usingBool, true);
    return WaitStateEnterAsync(*_animator, _usingState);
}

// Taking a costume off leads back to the same state that ApplyAsync waits for, since the costume
// is still owned.
Promise<> WardrobeOwnagePanelAnimator::TakeOffAsync() {
    _animator->SetBool(_usingBool, false);
    return WaitStateEnterAsync(*_animator, _appliedState);
}

// The duration comes from Init and is 0 before it, so Init has to run before the first glide.
Promise<> WardrobeSlotTween::MoveTo(Vec3 target) {
    co_await Tween::Move(Object(), target, _movementDuration).SetEase(_easing);
}

} // namespace Ruridid
