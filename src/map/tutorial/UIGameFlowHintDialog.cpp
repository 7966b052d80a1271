/*
 * Each show of the dialog plays one phrase, sets the picture's animator flag and, if asked, starts
 * a timer that completes the dialog just as its button does. Hiding undoes the voice and the
 * timer, so that nothing from one show runs on into the next.
 */
#include "map/tutorial/UIGameFlowHintDialog.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "engine/animation/Animator.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void UIGameFlowHintDialog::Validate() {
    Object().Get<Animator>().RequireParameter(_flowName);
}

void UIGameFlowHintDialog::StopPhrases() {
    for (const auto& phrase : _phrases)
        _tovuAudio->Stop(phrase);
}

void UIGameFlowHintDialog::OnShow() {
    StopPhrases();
    if (!_phrases.empty())
        _tovuAudio->Play(GetRandom(_phrases));
    Object().Get<Animator>().SetBool(_flowName, Args().flow);
    if (Args().timer)
        RunPromise(Object(), Bind(this, &UIGameFlowHintDialog::RunTimer));
}

void UIGameFlowHintDialog::OnHide() {
    StopPhrases();
    // A dialog closed by its button leaves the timer still counting; uncancelled, it could
    // complete a later show too early.
    CancelPromise(Object(), Bind(this, &UIGameFlowHintDialog::RunTimer));
}

Promise<> UIGameFlowHintDialog::ShowOrJoin(GameFlowHintArgs args) {
    if (!IsShowing()) {
        co_await ShowDialog(args);
        co_return;
    }
    while (IsShowing())
        co_await Timeline::SkipFrame();
}

Promise<> UIGameFlowHintDialog::RunTimer() {
    co_await Timeline::Delay(_timeout);
    Complete();
}

} // namespace Ruridid
