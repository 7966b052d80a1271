/*
 * Drives animators through their parameters and lets callers wait until the animation has
 * followed. Setters write the parameter; the immediate variants also play the state directly, and
 * the async ones wait for it through the functions of AnimatorExtension.
 */
#include "core/animation/ViewAnimators.h"

#include "core/animation/AnimatorExtension.h"
#include "core/animation/AnimatorTuning.h"

namespace Ruridid {

void BoolAnimator::SetValue(bool value) {
    GetAnimator().SetBool(_boolParameter, value);
}

Promise<> BoolAnimator::SetValueAsync(bool value) {
    SetValue(value);
    return WaitStateAsync(GetAnimator(), value ? _trueState : _falseState);
}

void BoolAnimator::SetValueImmediately(bool value) {
    // Play alone would leave the parameter at its old value, which BoolValue reads.
    SetValue(value);
    GetAnimator().Play(value ? _trueState : _falseState);
}

void BoolAnimator::Validate() {
    GetAnimator().RequireParameter(_boolParameter);
    GetAnimator().RequireState(_trueState);
    GetAnimator().RequireState(_falseState);
}

void BoolAnimatorTrigger::SetValue(bool value) {
    // Either may be gone already when the object is being destroyed.
    if (auto* animator = Object().Find<BoolAnimator>(); animator && Object().Find<Animator>())
        animator->SetValue(value);
}

void TriggerAnimator::Run() {
    GetAnimator().SetTrigger(_trigger);
}

Promise<> TriggerAnimator::RunAsync() {
    Run();
    // If the state is already current when the wait is made, it counts as entered, and leaving it
    // completes the promise.
    return WaitStateFinishAsync(GetAnimator(), _stateName);
}

void TriggerAnimator::Validate() {
    GetAnimator().RequireParameter(_trigger);
    GetAnimator().RequireState(_stateName);
}

void StateIndexAnimator::SetStateIndex(int stateIndex) {
    Set(stateIndex, std::nullopt);
}

void StateIndexAnimator::SetStateImmediately(int stateIndex, std::string_view stateName) {
    Set(stateIndex, stateName);
}

void StateIndexAnimator::Set(int stateIndex, std::optional<std::string_view> stateName) {
    // Read before the write, or the comparison below would find no change. Going from 2 to 2 with
    // a state name plays the state but raises nothing; going from 2 to 3 raises the event with 3,
    // once the animator has been updated.
    const int previous = GetStateIndex();
    GetAnimator().SetInteger(_stateIndexParam, stateIndex);
    if (stateName)
        GetAnimator().Play(*stateName);
    if (previous != stateIndex)
        stateIndexChanged(*this, {stateIndex});
}

void RegisterViewAnimators(Registry& registry) {
    registry.Add<BoolAnimator, BoolAnimatorTrigger, TriggerAnimator, StateIndexAnimator>();
    registry.Add<AnimatorIdleOffset, AnimatorRandomIdleOffset, AnimatorsRandomIdleOffset, AnimatorSpeed,
                 RandomAnimatorSpeed, AnimatorEnableTrigger>();
}

} // namespace Ruridid
