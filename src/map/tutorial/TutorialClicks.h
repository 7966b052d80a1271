#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Container.h"
#include "shell/audio/AudioConfig.h"

namespace Ruridid {

class Button;
class Image;
class RewardsUIController;
class TovuAudio;
class TutorialBlackout;
class TutorialFinger;
class UiRect;

/// One step of a tutorial: the screen darkens but for a button, a voice says what that is for, and the finger taps it
/// until the child does.
class TutorialClick : public Component {
public:
    /// The button, while the child's tap on it is awaited.
    Button* GetAwaitedButton() const { return _awaitedButton.Get(); }

    /// Raised at the click itself. A click that leaves the map stops time, and its step then never completes.
    Event<> clicked;

protected:
    /// Completes when the button has been clicked and the screen is bright again.
    Promise<> Touch(std::vector<Ref<Image>> focusTargets, Ref<Button> button, Ref<UiRect> anchor, float rotation);

private:
    Promise<> WaitClickAsync(Ref<Button> button);
    Promise<> SubmitClickAsync(Ref<Button> button);
    Promise<> RepeatPhrase();

    /// How long an automatic click holds the button down.
    float _clickDelay = 0.2f;
    /// Whether the finger presses the button by itself.
    bool _autoClick = false;
    Ref<AudioConfig> _phrase;
    float _phrasePause = 10;
    Inject<TutorialFinger> _tutorialFinger;
    Inject<TutorialBlackout> _tutorialBlackout;
    Inject<TovuAudio> _tovuAudio;
    Ref<Button> _awaitedButton;

    BOOST_DESCRIBE_CLASS(TutorialClick, (Component), (), (),
                         (_clickDelay, _autoClick, _phrase, _phrasePause, _tutorialFinger, _tutorialBlackout,
                          _tovuAudio))
};

/// The step for a button that the scene names.
class TutorialFingerButtonClick : public TutorialClick {
public:
    Promise<> TouchAsync(float rotation) { return Touch(_focusTargets, _button, _anchor, rotation); }

private:
    std::vector<Ref<Image>> _focusTargets;
    Ref<UiRect> _anchor;
    Ref<Button> _button;

    BOOST_DESCRIBE_CLASS(TutorialFingerButtonClick, (TutorialClick), (), (), (_focusTargets, _anchor, _button))
};

// One type for each button, so that the container can hold them all.

class TutorialLessonsClick : public TutorialFingerButtonClick {
    BOOST_DESCRIBE_CLASS(TutorialLessonsClick, (TutorialFingerButtonClick), (), (), ())
};

class TutorialFirstLessonClick : public TutorialFingerButtonClick {
    BOOST_DESCRIBE_CLASS(TutorialFirstLessonClick, (TutorialFingerButtonClick), (), (), ())
};

class TutorialRewardsClick : public TutorialFingerButtonClick {
    BOOST_DESCRIBE_CLASS(TutorialRewardsClick, (TutorialFingerButtonClick), (), (), ())
};

class TutorialWardrobeClick : public TutorialFingerButtonClick {
    BOOST_DESCRIBE_CLASS(TutorialWardrobeClick, (TutorialFingerButtonClick), (), (), ())
};

/// The step for the first card of the rewards panel, which is made at run time.
class TutorialFirstRewardClick : public TutorialClick {
public:
    /// Throws while the panel has no cards.
    Promise<> TouchAsync();

private:
    Inject<RewardsUIController> _rewardsUIController;

    BOOST_DESCRIBE_CLASS(TutorialFirstRewardClick, (TutorialClick), (), (), (_rewardsUIController))
};

class TutorialClicksInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<TutorialLessonsClick> _lessonsClick;
    Ref<TutorialFirstLessonClick> _firstLessonClick;
    Ref<TutorialRewardsClick> _rewardsClick;
    Ref<TutorialFirstRewardClick> _firstRewardClick;
    Ref<TutorialWardrobeClick> _wardrobeClick;

    BOOST_DESCRIBE_CLASS(TutorialClicksInstaller, (Installer), (), (),
                         (_lessonsClick, _firstLessonClick, _rewardsClick, _firstRewardClick, _wardrobeClick))
};

} // namespace Ruridid
