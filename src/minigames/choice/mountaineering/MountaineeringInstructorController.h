#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "shell/RunArgs.h"

namespace Ruridid {
class AudioClip;
class Button;
class IContentUnit;
class Text;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Mountaineering {

/// Drives the BoolAnimator and the animator of its own object.
class MountaineeringInstructorAnimator : public Component {
public:
    void SetVisible(bool value);
    void Talk();

private:
    std::string _talkTrigger = "Talk";

    BOOST_DESCRIBE_CLASS(MountaineeringInstructorAnimator, (Component), (), (), (_talkTrigger))
};

/// Shows and says the round's unit, and says it again when tapped.
class MountaineeringInstructorController : public Component {
public:
    void SetTask(IContentUnit* contentUnit);
    /// It comes back with an empty bubble.
    void SetVisible(bool value);
    /// Chooses the phrases for syllables or for words; any other mode keeps the scene's.
    void SetContentMode(MinigameContentMode mode);

    /// Says the unit alone.
    void Talk();
    // These two cut off every voice, then say the long or the short phrase and the unit.
    void PlayFirstTask();
    void PlayShotTask();
    Promise<> PlayFirstTaskAsync(bool sayUnit) { return SayAsync(_task, sayUnit); }
    Promise<> PlayShotTaskAsync(bool sayUnit) { return SayAsync(_shortTask, sayUnit); }
    /// Stops what it is saying, and what it was yet to say: the child has answered, and the tapped word is heard.
    void Hush();

private:
    using Clip = std::shared_ptr<AudioClip>;

    void OnCreate() override;
    Promise<> SayAsync(Clip phrase, bool sayUnit);

    Inject<MountaineeringInstructorAnimator> _animator;
    /// The instructor itself, and the corner button that repeats the task.
    Ref<Button> _button, _repeatButton;
    Ref<Text> _text;
    Clip _taskSyllables, _shortTaskSyllables, _taskWords, _shortTaskWords, _task, _shortTask;
    float _delay = 0.5f;
    Inject<TovuAudio> _tovuAudio;
    IContentUnit* _contentUnit = nullptr;

    BOOST_DESCRIBE_CLASS(MountaineeringInstructorController, (Component), (), (),
                         (_animator, _button, _repeatButton, _text, _taskSyllables, _shortTaskSyllables, _taskWords,
                          _shortTaskWords, _task, _shortTask, _delay, _tovuAudio))
};

} // namespace Ruridid::Minigames::Mountaineering
