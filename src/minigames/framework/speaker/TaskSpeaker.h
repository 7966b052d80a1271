#pragma once

#include "core/async/Promise.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {

class AudioClip;
class BoolAnimator;
class Button;
class ContentUnitChildViews;
class IContentUnit;
class TovuAudio;

/// The voice of a minigame: says the task, its short reminder and the finish phrase, each followed by the units that
/// the round is about, and repeats itself at the hint button or after a mistake.
///
/// The `Run...` methods without `Async` cut off whatever one of them was saying. Speech that is cut off leaves the
/// speaker talking and its button off until other speech ends. It needs an object of its own.
class TaskSpeaker : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    bool IsRunning() const { return _isRunning; }
    void SetRunning(bool value) { _isRunning = value; }
    void SetVisible(bool value);
    /// The first one is also shown.
    void SetContentUnits(std::vector<IContentUnit*> units);
    void SetTask(Clip task) { _task = std::move(task); }
    void SetShortTask(Clip shortTask) { _shortTask = std::move(shortTask); }
    /// Also locks or frees the voice channel.
    void SetTalk(bool value);

    void RunTask() { RunTask(_task, _sayContentUnit); }
    void RunTask(Clip task, bool sayContentUnit);
    void RunShortTask() { RunTask(_shortTask, _sayContentUnit); }
    void RunFinish() { RunTask(_finishTask, _sayContentUnit); }
    /// Says only the units.
    void RunHint();
    /// Says the clips with a pause after each, and leaves the talking state alone.
    void RunTasks(std::vector<Clip> tasks);

    // These two end the speech of the methods above, once the line heard is over.
    Promise<> RunTaskAsync() { return RunTaskAsync(_task, _sayContentUnit); }
    Promise<> RunTaskAsync(Clip task, bool sayContentUnit);

    // These leave it alone. Every line of the speaker lets a line heard elsewhere finish first.
    Promise<> RunTaskAsync(bool sayContentUnit) { return RunTaskAsyncInternal(_task, sayContentUnit); }
    Promise<> RunFinishAsync() { return RunFinishAsync(_sayContentUnit); }
    Promise<> RunFinishAsync(bool sayContentUnit) { return RunTaskAsyncInternal(_finishTask, sayContentUnit); }
    Promise<> RunShortTaskAsync() { return RunTaskAsyncInternal(_shortTask, _sayContentUnit); }
    Promise<> RunHintAsync();

    /// The speaker's pause between phrases.
    Promise<> WaitDelay();
    /// Until the speaker has said its last line to the end, such as the short task that a child asked for: the game's
    /// next line waits for it rather than cut it off.
    Promise<> WaitUntilSilent() const;

private:
    void OnCreate() override;
    /// For animations to call.
    void SayTask() { RunTask(); }
    void OnHintClick();
    void OnMistake();
    void SetHintButtonEnabled(bool value);
    Promise<> RunTaskAsyncInternal(Clip task, bool sayContentUnit);
    Promise<> RunHintInternal();
    Promise<> RunTasksAsync(std::vector<Clip> tasks);

    float _delay = 0.5f;
    bool _sayContentUnit = true;
    bool _sayShortTaskOnClick = false;
    bool _sayShortTaskOnMistake = false;
    bool _unscaledTime = false;

    // All four are optional.
    Ref<Button> _hintButton;
    Ref<ContentUnitChildViews> _contentUnitChildViews;
    Ref<BoolAnimator> _animator, _talkAnimator;

    Clip _task, _finishTask, _shortTask;

    Inject<TovuAudio> _tovuAudio;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    std::vector<IContentUnit*> _units;
    bool _isRunning = false;

    BOOST_DESCRIBE_CLASS(TaskSpeaker, (Component), (), (),
                         (SayTask, _delay, _sayContentUnit, _sayShortTaskOnClick, _sayShortTaskOnMistake, _unscaledTime,
                          _hintButton, _contentUnitChildViews, _animator, _talkAnimator, _task, _finishTask, _shortTask,
                          _tovuAudio, _eventBus))
};

} // namespace Ruridid
