#pragma once

#include "engine/scene/Container.h"
#include "shell/RunArgs.h"
#include "shell/RunGameMapArgs.h"
#include "shell/scenes/Scenario.h"
#include "shell/scenes/ScenarioTestRunner.h"

namespace Ruridid {
class Button;
class Canvas;
class GameMapNavigationBuilder;
class LeaveGameButton;
class OkCancelAudioDialog;
class RewardsOrder;
class ScenesSwitcher;
class UserProgressConfig;
} // namespace Ruridid

namespace Ruridid::Story {

class StoryAnimator;
class StoryBlackoutFx;
class StoryHero;
class StoryHeroEmotions;
class StoryScenario;
class StoryScenarioAsyncFactory;
class StorySkipButton;
class StorySoundTrigger;
class WizardEyeFx;

enum class StoryBookPlayerResult { None, Complete, Close, Next, Prev };
BOOST_DESCRIBE_ENUM(StoryBookPlayerResult, None, Complete, Close, Next, Prev)

/// The story scene's interface canvas.
class StoryCanvas : public Component {
public:
    void SetVisible(bool value);

private:
    Ref<Canvas> _canvas;

    BOOST_DESCRIBE_CLASS(StoryCanvas, (Component), (SetVisible), (), (_canvas))
};

/// Plays one chapter with the book's next and previous buttons armed as allowed, and tells how it ended. A button cuts
/// the chapter off at once.
class StoryBookPlayer : public Component {
public:
    Promise<StoryBookPlayerResult> Play(Ref<StoryScenario> story, bool allowNext, bool allowPrev);
    bool AllowsNext() const;
    bool AllowsPrev() const;
    /// From the arming of the buttons until the chapter has ended.
    bool IsPlaying() const { return _playing; }

private:
    void NextButtonOnClick();
    void PrevButtonOnClick();
    void Disarm();

    Ref<Button> _nextButton, _prevButton;
    StoryBookPlayerResult _result = StoryBookPlayerResult::None;
    PromiseCancellationToken _token;
    bool _playing = false;

    BOOST_DESCRIBE_CLASS(StoryBookPlayer, (Component), (), (), (_nextButton, _prevButton))
};

/// Turns the book's page.
class StoryBookAnimator : public Component {
public:
    void TurnLeft();
    void TurnRight();

private:
    std::string _turnRightTrigger = "TurnRight";
    std::string _turnLeftTrigger = "TurnLeft";

    BOOST_DESCRIBE_CLASS(StoryBookAnimator, (Component), (TurnLeft, TurnRight), (),
                         (_turnRightTrigger, _turnLeftTrigger))
};

/// The way back to the map: to the book that the story was opened from, or else to the rewards strip.
class StoryBookExit : public Component {
public:
    void Init(const RunStoryArgs& args) { _sourceStoryBook = args.GetSourceStoryBookId(); }
    void Exit();
    RunGameMapArgs GetMapArgs() const;

    Event<> exited;

private:
    void OnCreate() override;

    Ref<LeaveGameButton> _leaveGameButton;
    Ref<StoryCanvas> _storyCanvas;
    Inject<GameMapNavigationBuilder> _rewardsStarsNavigationBuilder{"rewardsStars"};
    Inject<GameMapNavigationBuilder> _rewardsStoryNavigationBuilder{"rewardsStories"};
    Inject<ScenesSwitcher> _scenesLoader;
    std::string _sourceStoryBook;

    BOOST_DESCRIBE_CLASS(StoryBookExit, (Component), (Exit), (),
                         (_leaveGameButton, _storyCanvas, _rewardsStarsNavigationBuilder,
                          _rewardsStoryNavigationBuilder, _scenesLoader))
};

/// The book's chapter loop: makes each chapter afresh, shows it, unpacks its reward, plays it, then turns the page on
/// or back. A chapter that is left is destroyed, and the scene's heroes, blackout and eye are put back as they were.
class StoryController : public Component {
public:
    Promise<> RunScenario(RunStoryArgs args);
    int Index() const { return _index; }
    const Ref<StoryScenario>& Current() const { return _current; }

private:
    bool IsIndexValid(int index) const;
    Promise<> ShowPage();
    Promise<> PlayPageSound();
    void ResetScene();

    Ref<StorySoundTrigger> _pageSound;
    Ref<StoryAnimator> _storyAnimator;
    Ref<StoryBookAnimator> _storyBookAnimator;
    std::vector<Ref<StoryScenarioAsyncFactory>> _storyFactories;
    float _startTimeout = 0.5f;
    float _finishTimeout = 0.5f;
    Inject<StoryCanvas> _storyCanvas;
    Inject<StoryBookPlayer> _player;
    Inject<UserProgressConfig> _userProgress;
    Inject<StoryBlackoutFx> _blackout;
    Inject<WizardEyeFx> _wizardEye;
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};
    std::vector<std::string> _chapters;
    int _index = 0;
    Ref<StoryScenario> _current;

    BOOST_DESCRIBE_CLASS(StoryController, (Component), (), (),
                         (_pageSound, _storyAnimator, _storyBookAnimator, _storyFactories, _startTimeout,
                          _finishTimeout, _storyCanvas, _player, _userProgress, _blackout, _wizardEye, _hero, _speaker,
                          _heroEmotions))
};

/// What the story scene's runner drives.
class StoryBookScenarioBase : public Scenario<RunStoryArgs> {
public:
    Promise<> RunScenario() override { return {}; }

    BOOST_DESCRIBE_CLASS(StoryBookScenarioBase, (Component), (), (), ())
};

/// A story book: hands the chapters to the chapter loop.
class StoryBookScenario : public StoryBookScenarioBase {
public:
    Promise<> RunScenario() override;

private:
    Ref<StoryController> _storyController;

    BOOST_DESCRIBE_CLASS(StoryBookScenario, (StoryBookScenarioBase), (), (), (_storyController))
};

/// The scene of a tale that is not told yet: a tap on its button marks the chapter as read, and the scene leaves.
class EmptyStoryScenario : public StoryBookScenarioBase {
public:
    Promise<> RunScenario() override;

private:
    Ref<Button> _button;
    Inject<UserProgressConfig> _userProgress;
    Inject<RewardsOrder> _rewardsOrder;

    BOOST_DESCRIBE_CLASS(EmptyStoryScenario, (StoryBookScenarioBase), (), (), (_button, _userProgress, _rewardsOrder))
};

/// Runs the story scene from the map, and leaves it when the chapters end.
class StoryBookScenarioRunner : public ScenarioRunner<RunStoryArgs, StoryBookScenarioBase> {
public:
    void Exit();

private:
    void OnInit(const RunStoryArgs& args) override;
    void OnResult() override { Exit(); }

    Ref<StoryBookExit> _storyBookExit;

    BOOST_DESCRIBE_CLASS(StoryBookScenarioRunner, (ScenarioRunner), (), (), (_storyBookExit))
};

/// Plays the story scene when it is started on its own, and stops its scenario when the scene is left. A story that
/// comes to its end leaves for the map, as from the map.
class StoryBookScenarioTestRunner : public SceneScenarioTestRunner<RunStoryArgs, StoryBookScenarioBase> {
public:
    Promise<> LoadAsync() override;
    Promise<> RunScenarioAsync() override;

private:
    using Base = SceneScenarioTestRunner<RunStoryArgs, StoryBookScenarioBase>;

    void OnCreate() override;
    void ExitOnExited();

    Ref<StoryBookExit> _exit;
    bool _exited = false;

    BOOST_DESCRIBE_CLASS(StoryBookScenarioTestRunner, (SceneScenarioTestRunner), (), (), (_exit))
};

/// Binds the book player and the canvas.
class StoryBookPlayerInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<StoryBookPlayer> _storyBookPlayer;
    Ref<StoryCanvas> _storyCanvas;

    BOOST_DESCRIBE_CLASS(StoryBookPlayerInstaller, (Installer), (), (), (_storyBookPlayer, _storyCanvas))
};

/// Binds the leave dialog under "leaveGameDialog", and the phrase skip button.
class StoryUIDialogInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<OkCancelAudioDialog> _leaveGameDialog;
    Ref<StorySkipButton> _skipButton;

    BOOST_DESCRIBE_CLASS(StoryUIDialogInstaller, (Installer), (), (), (_leaveGameDialog, _skipButton))
};

/// Binds the scene's wizard's eye and blackout.
class StoryInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<WizardEyeFx> _wizardEyeFx;
    Ref<StoryBlackoutFx> _blackoutFx;

    BOOST_DESCRIBE_CLASS(StoryInstaller, (Installer), (), (), (_wizardEyeFx, _blackoutFx))
};

} // namespace Ruridid::Story
