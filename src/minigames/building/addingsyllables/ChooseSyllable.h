#pragma once

#include "core/async/Promise.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {
class AudioClip;
class Animator;
class BoolAnimator;
class Button;
class Sprite;
class Syllable;
class TaskSpeaker;
class Text;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::AddingSyllables {

class ChooseSyllableScenario;

/// The backdrop that dims the scene behind the answers.
class DarkPlate : public Component {
public:
    void SetVisible(bool value);

private:
    Ref<BoolAnimator> _animator;

    BOOST_DESCRIBE_CLASS(DarkPlate, (Component), (), (), (_animator))
};

/// A speaker that keeps the heard syllable, its text hidden, and says it again when tapped.
class SoundButton : public Component {
public:
    void SetSyllable(const Syllable& syllable);
    void SetVisible(bool value);
    Button& GetButton() const { return *_soundButton; }
    Text& GetText() const { return *_soundText; }

private:
    void OnCreate() override;
    void OnClick();
    Promise<> SayAudioAsync();

    Ref<Text> _soundText;
    Ref<Button> _soundButton;
    Ref<BoolAnimator> _animator;
    std::shared_ptr<AudioClip> _audio;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(SoundButton, (Component), (), (), (_soundText, _soundButton, _animator, _tovuAudio))
};

/// One answer button. It is right when it shows the sound button's hidden text.
class Choicer : public Component {
public:
    void SetSyllable(const Syllable& syllable);
    void SetVisible(bool value);
    Text& buttonSyllableText() const { return *_buttonSyllableText; }
    Button& GetButton() const { return *_button; }
    void Blinking();
    void Idle();
    void Correct();
    void AfterCorrect();

    Event<Choicer&> Click;

private:
    void OnCreate() override;
    void ButtonOnClick();

    Ref<Text> _buttonSyllableText;
    Ref<Button> _button;
    Ref<Animator> _animatorTriggers;
    std::string _blinkingTrigger = "Blinking";
    std::string _idleTrigger = "Idle";
    std::string _correctTrigger = "Correct";
    std::string _afterCorrectTrigger = "AfterCorrect";
    Ref<BoolAnimator> _animator;
    Ref<Text> _soundButtonText;
    Ref<SoundButton> _soundButton;
    std::shared_ptr<AudioClip> _rightChoiceAudio, _wrongChoiceAudio;
    Ref<TaskSpeaker> _soundSpeaker;
    Ref<ChooseSyllableScenario> _chooseSyllableScenario;

    BOOST_DESCRIBE_CLASS(Choicer, (Component), (), (),
                         (_buttonSyllableText, _button, _animatorTriggers, _blinkingTrigger, _idleTrigger,
                          _correctTrigger, _afterCorrectTrigger, _animator, _soundButtonText, _soundButton,
                          _rightChoiceAudio, _wrongChoiceAudio, _soundSpeaker, _chooseSyllableScenario))
};

/// Asks which of the answer buttons shows the syllable heard, until the right one is tapped.
class ChooseSyllableScenario : public Component {
public:
    int ChoicersCount() const { return int(_choicers.size()); }
    DarkPlate& GetDarkPlate() const { return *_darkPlate; }
    /// One round; done once the right answer is tapped and its success sent.
    Promise<> RunScenario(std::vector<Syllable*> syllablesForStage, Syllable* neededSyllable);
    /// Whether a pass waits for a tap; taps at any other moment count for nothing.
    bool IsWaiting() const { return _completionSource.has_value(); }
    /// Stops the task and the heard syllable where they are.
    void SilenceTask();

    /// Written by the answer that was tapped.
    bool isCorrect = false;

private:
    void OnCreate() override;
    void ChoicerButtonOnClick(Choicer& choicer);
    void ShowSyllable(int index);
    bool ShowsNeeded(const Choicer& choicer) const;

    std::vector<Ref<Choicer>> _choicers;
    Ref<Text> _soundButtonText;
    Ref<SoundButton> _soundButton;
    Ref<Sprite> _speakerImage;
    std::shared_ptr<AudioClip> _taskAudio;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<TaskSpeaker> _soundSpeaker;
    std::shared_ptr<AudioClip> _showSound, _hideSound;
    Ref<DarkPlate> _darkPlate;
    float _littleWaiting = 0.5f;
    float _mediumWaiting = 1;
    float _bigWaiting = 1.5f;
    float _waitingForNextRound = 0.75f;
    Inject<EventBus> eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<TovuAudio> _tovuAudio;

    std::vector<Syllable*> _currentSyllables;
    std::optional<PromiseCompletionSource<Ref<Choicer>>> _completionSource;
    std::shared_ptr<AudioClip> _audio;

    BOOST_DESCRIBE_CLASS(ChooseSyllableScenario, (Component), (), (),
                         (_choicers, _soundButtonText, _soundButton, _speakerImage, _taskAudio, _taskSpeaker,
                          _soundSpeaker, _showSound, _hideSound, _darkPlate, _littleWaiting, _mediumWaiting,
                          _bigWaiting, _waitingForNextRound, eventBus, _tovuAudio))
};

} // namespace Ruridid::Minigames::AddingSyllables
