/*
 * Replays a toast's animation at a speed that fits the wanted duration, and has the text filled in
 * once the show state is entered.
 */
#include "shell/dialogs/Toast.h"

#include "core/animation/AnimatorExtension.h"
#include "core/async/PromiseExtension.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"

namespace Ruridid {

void ToastBase::Validate() {
    Object().Get<Animator>().RequireState(_showState);
}

void ToastBase::Restart(float duration) {
    RunPromise(Object(), Bind(this, &ToastBase::ShowAsync), duration);
}

Promise<> ToastBase::ShowAsync(float duration) {
    auto& animator = Object().Get<Animator>();
    // With an origin of 1, a duration of 4 gives speed 0.25. The floor of 0.01 avoids division by
    // zero and caps that speed at 100.
    animator.SetFloat(_speedParameter, _visibleStateOriginDuration / std::max(duration, 0.01f));
    animator.SetTrigger(_showTrigger);
    co_await WaitStateAsync(animator, _showState);
    OnShow();
}

void ToastMessageBehaviour::OnShow() {
    _text->SetText(Args().message);
}

} // namespace Ruridid
