/*
 * Turns animator states into promises that callers can await. Validation requires the states
 * awaited here, since a wait names its state by string.
 */
#include "minigames/framework/falling/FallAnimators.h"

#include "core/animation/AnimatorExtension.h"

namespace Ruridid {

void ContentUnitFallAnimator::Validate() {
    GetAnimator().RequireState(_hideState);
    GetAnimator().RequireState(_failState);
}

Promise<> ContentUnitFallAnimator::FailAsync() {
    Fail();
    return WaitStateFinishAsync(GetAnimator(), _failState);
}

Promise<> ContentUnitFallAnimator::HideAsync() {
    GetAnimator().SetTrigger(_hideTrigger);
    return WaitStateFinishAsync(GetAnimator(), _hideState);
}

void FallingUnitAnimator::Validate() {
    ContentUnitFallAnimator::Validate();
    GetAnimator().RequireState(_hiddenState);
}

// Ends on entering the hidden state, not on leaving the fail state as in the base class.
Promise<> FallingUnitAnimator::FailAsync() {
    Fail();
    return WaitStateEnterAsync(GetAnimator(), _hiddenState);
}

} // namespace Ruridid
