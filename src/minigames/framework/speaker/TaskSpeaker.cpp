/*
 * Speaks a minigame's task and the units that go with it, one line after another on the shared
 * voice channel. Hint clicks, mistake events and direct calls lead to the same few coroutines,
 * which wait for a line already heard, play a clip and pause. SetTalk marks the start and end of a
 * task or hint: it sets the flag that WaitUntilSilent polls, locks the channel and drives the talk
 * animation. The hint button is off while the speaker works through its lines.
 */
#include "minigames/framework/speaker/TaskSpeaker.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/App.h"
#include "engine/ui/Button.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

namespace {

/// Longer than a task and its units.
constexpr double kLongestSpeech = 12;

} // namespace

void TaskSpeaker::OnCreate() {
    _eventBus->Subscribe<MistakeArgs>(Bind(this, &TaskSpeaker::OnMistake));
    if (_hintButton)
        _hintButton->click += Bind(this, &TaskSpeaker::OnHintClick);
}

void TaskSpeaker::OnHintClick() {
    // The short task may be followed by the units, depending on _sayContentUnit, while the hint is
    // the units alone.
    if (_sayShortTaskOnClick)
        RunShortTask();
    else
        RunHint();
}

void TaskSpeaker::OnMistake() {
    if (_sayShortTaskOnMistake)
        RunShortTask();
}

void TaskSpeaker::SetVisible(bool value) {
    if (_animator)
        _animator->SetValue(value);
}

void TaskSpeaker::SetContentUnits(std::vector<IContentUnit*> units) {
    _units = std::move(units);
    // Nulls go first, so RunHintInternal can use each unit without a check and the view shows the
    // first real one: null, A, B shows A. The speaker keeps bare pointers, so the units must live
    // as long as they may be spoken.
    std::erase(_units, nullptr);
    if (_contentUnitChildViews)
        _contentUnitChildViews->SetContentUnit(_units.empty() ? nullptr : _units.front());
}

void TaskSpeaker::SetTalk(bool value) {
    _isRunning = value;
    _tovuAudio->SetVoiceChannelLocked(value);
    if (_talkAnimator)
        _talkAnimator->SetValue(value);
}

void TaskSpeaker::SetHintButtonEnabled(bool value) {
    if (_hintButton)
        _hintButton->SetEnabled(value);
}

void TaskSpeaker::RunTask(Clip task, bool sayContentUnit) {
    // Stops everything run on this object, so a new task also replaces a hint or a list of tasks,
    // not just an earlier task.
    CancelAllPromises(Object());
    RunPromise(Object(), Bind(this, &TaskSpeaker::RunTaskAsyncInternal), std::move(task), sayContentUnit);
}

void TaskSpeaker::RunHint() {
    CancelAllPromises(Object());
    RunPromise(Object(), Bind(this, &TaskSpeaker::RunHintAsync));
}

void TaskSpeaker::RunTasks(std::vector<Clip> tasks) {
    CancelAllPromises(Object());
    RunPromise(Object(), Bind(this, &TaskSpeaker::RunTasksAsync), std::move(tasks));
}

Promise<> TaskSpeaker::RunTaskAsync(Clip task, bool sayContentUnit) {
    // The game's flow asks for this, not the child: what the speaker says on its own ends, but not in mid-line.
    co_await _tovuAudio->LetVoiceFinish();
    // A caller must not run its own promise on the speaker's object, or it would be cancelled here
    // along with the rest.
    CancelAllPromises(Object());
    co_await RunTaskAsyncInternal(std::move(task), sayContentUnit);
}

Promise<> TaskSpeaker::RunHintAsync() {
    SetHintButtonEnabled(false);
    SetTalk(true);
    co_await RunHintInternal();
    SetTalk(false);
    SetHintButtonEnabled(true);
}

Promise<> TaskSpeaker::WaitDelay() {
    return Timeline::Delay(_delay, _unscaledTime);
}

Promise<> TaskSpeaker::WaitUntilSilent() const {
    // Speech cut off by a skip may leave the speaker talking until other speech ends, so the wait has an end.
    for (const double limit = Time::Now() + kLongestSpeech; _isRunning && Time::Now() < limit;)
        co_await Timeline::SkipFrame();
}

Promise<> TaskSpeaker::RunTaskAsyncInternal(Clip task, bool sayContentUnit) {
    SetHintButtonEnabled(false);
    // Set before the wait for the other voice, so the speaker already counts as talking while its
    // line is still pending.
    SetTalk(true);
    co_await _tovuAudio->LetVoiceFinish();
    co_await _tovuAudio->PlayVoiceAsync(task);
    if (sayContentUnit) {
        // Separates the task from the first unit. With two units and the default delay there are
        // three pauses, 1.5 seconds in all, since RunHintInternal also pauses after its last unit.
        co_await WaitDelay();
        co_await RunHintInternal();
    }
    SetTalk(false);
    SetHintButtonEnabled(true);
}

Promise<> TaskSpeaker::RunHintInternal() {
    // Walks a copy, because SetContentUnits may replace _units while a clip plays and would break
    // the loop. The copy holds pointers, not the units themselves.
    for (const IContentUnit* unit : std::vector(_units)) {
        // A word touched in the pause before it is let finish too.
        co_await _tovuAudio->LetVoiceFinish();
        co_await _tovuAudio->PlayVoiceAsync(unit->GetAudioClip());
        co_await WaitDelay();
    }
}

Promise<> TaskSpeaker::RunTasksAsync(std::vector<Clip> tasks) {
    SetHintButtonEnabled(false);
    for (const Clip& task : tasks) {
        co_await _tovuAudio->LetVoiceFinish();
        co_await _tovuAudio->PlayVoiceAsync(task);
        co_await WaitDelay();
    }
    SetHintButtonEnabled(true);
}

} // namespace Ruridid
