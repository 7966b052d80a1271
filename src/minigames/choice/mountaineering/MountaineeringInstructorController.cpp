/*
 * Shows a unit in the instructor's bubble and speaks it, alone or after a task phrase. SetTask
 * stores the unit that Talk later speaks, so it has to come before the calls that say something.
 * The phrases run as promises on this object, which is what lets Hush stop them half-way.
 */
#include "minigames/choice/mountaineering/MountaineeringInstructorController.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Mountaineering {

void MountaineeringInstructorAnimator::SetVisible(bool value) {
    Object().Get<BoolAnimator>().SetValue(value);
}

void MountaineeringInstructorAnimator::Talk() {
    Object().Get<Animator>().SetTrigger(_talkTrigger);
}

void MountaineeringInstructorController::OnCreate() {
    for (const Ref<Button>& button : {_button, _repeatButton})
        if (button)
            button->click += Bind(this, &MountaineeringInstructorController::Talk);
}

void MountaineeringInstructorController::SetTask(IContentUnit* contentUnit) {
    _contentUnit = contentUnit;
    _text->SetText(contentUnit ? contentUnit->GetValue() : "");
}

void MountaineeringInstructorController::SetVisible(bool value) {
    // Clearing the unit also turns Talk off until the next SetTask, so a caller shows the
    // instructor first and sets the task after.
    if (value)
        SetTask(nullptr);
    _animator->SetVisible(value);
}

void MountaineeringInstructorController::SetContentMode(MinigameContentMode mode) {
    if (mode != MinigameContentMode::Words && mode != MinigameContentMode::Syllables)
        return;
    _task = mode == MinigameContentMode::Words ? _taskWords : _taskSyllables;
    _shortTask = mode == MinigameContentMode::Words ? _shortTaskWords : _shortTaskSyllables;
}

void MountaineeringInstructorController::Talk() {
    if (!_contentUnit)
        return;
    _animator->Talk();
    _tovuAudio->PlayVoice(_contentUnit->GetAudioClip());
}

void MountaineeringInstructorController::PlayFirstTask() {
    _tovuAudio->StopVoiceChannel();
    RunPromise(Object(), Bind(this, &MountaineeringInstructorController::PlayFirstTaskAsync), true);
}

void MountaineeringInstructorController::PlayShotTask() {
    _tovuAudio->StopVoiceChannel();
    RunPromise(Object(), Bind(this, &MountaineeringInstructorController::PlayShotTaskAsync), true);
}

void MountaineeringInstructorController::Hush() {
    // Cancelling keeps a waiting SayAsync from reaching its closing Talk.
    CancelAllPromises(Object());
}

Promise<> MountaineeringInstructorController::SayAsync(Clip phrase, bool sayUnit) {
    _animator->Talk();
    co_await _tovuAudio->PlayVoiceAsync(phrase);
    co_await Timeline::Delay(_delay);
    // Talk reads _contentUnit only now, after the phrase and the pause, so it speaks the unit set
    // at this moment, and nothing if there is none.
    if (sayUnit)
        Talk();
}

} // namespace Ruridid::Minigames::Mountaineering
