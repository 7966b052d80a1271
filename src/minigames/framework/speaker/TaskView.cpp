/*
 * Shows and says the content that the child is asked for. SetTask stores the clip, and both the
 * game's request and a tap end in PlayVoiceAsync, which refuses taps while the clip plays.
 */
#include "minigames/framework/speaker/TaskView.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "data/content/ContentUnit.h"
#include "engine/audio/AudioClip.h"
#include "engine/text/Text.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void TaskView::SetTask(const IContentUnit& contentUnit) {
    if (_textMesh)
        _textMesh->SetText(contentUnit.GetValue());
    _contentAudio = contentUnit.GetAudioClip();
}

Promise<> TaskView::ShowAnimation() {
    // The sound is started and left to play; the promise returned covers the animation alone.
    _tovuAudio->Play(_showSound);
    return _animator->SetValueAsync(true);
}

void TaskView::HideAnimation() {
    _animator->SetValue(false);
}

Promise<> TaskView::SayTaskAsync() {
    co_await _tovuAudio->LetVoiceFinish();
    co_await PlayVoiceAsync();
}

void TaskView::SayTask() {
    RunPromise(Object(), Bind(this, &TaskView::SayTaskAsync));
}

void TaskView::OnPointerClick(const PointerEvent&) {
    if (!_interactive)
        return;
    _clickAnimator->Run();
    // Goes straight to the clip, without the wait for another voice that SayTaskAsync makes.
    RunPromise(Object(), Bind(this, &TaskView::PlayVoiceAsync));
}

Promise<> TaskView::PlayVoiceAsync() {
    _interactive = false;
    co_await _tovuAudio->PlayVoiceAsync(_contentAudio);
    _interactive = true;
}

} // namespace Ruridid
