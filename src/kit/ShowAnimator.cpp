/*
 * Drives an Animator by setting a parameter, then waiting on the state it should lead to.
 */
#include "kit/ShowAnimator.h"

#include "core/animation/AnimatorExtension.h"
#include "engine/animation/Animator.h"

namespace Ruridid {

void ShowAnimator::Validate() {
    GetAnimator().RequireState(_showState);
}

Animator& ShowAnimator::GetAnimator() const {
    return Object().Get<Animator>();
}

Promise<> ShowAnimator::PlayFlag(const std::string& flag, bool value, const std::string& state) {
    // This is no coroutine: the flag is set as soon as the method is called, even if nobody awaits
    // the promise.
    GetAnimator().SetBool(flag, value);
    return WaitStateFinishAsync(GetAnimator(), state);
}

Promise<> ShowAnimator::PlayTrigger(const std::string& trigger, const std::string& state) {
    GetAnimator().SetTrigger(trigger);
    return WaitStateFinishAsync(GetAnimator(), state);
}

} // namespace Ruridid
