#pragma once

#include "minigames/framework/MinigameScenario.h"

namespace Ruridid {

class BoolAnimator;
class Button;
class Image;
class LeaveGameButton;
class MinigameScoreController;
class Text;

class MinigameProgressView : public Component, public IMinigameProgress {};

/// Shows the finished rounds as a filling circle.
class MinigameCircleProgressView : public MinigameProgressView {
public:
    void SetProgressMax(int maxProgress) override;
    void SetProgressValue(int value) override;

private:
    float Share() const { return _maxProgress > 0 ? float(_progress) / float(_maxProgress) : 0; }

    Ref<Image> _fill;
    float _tweenDuration = 0.1f;
    int _maxProgress = 1;
    int _progress = 1;

    BOOST_DESCRIBE_CLASS(MinigameCircleProgressView, (Component), (), (), (_fill, _tweenDuration))
};

/// Names the round being played, as in "2/3", and stays at the last one.
class MinigameProgressTextView : public MinigameProgressView {
public:
    void SetProgressMax(int maxProgress) override;
    void SetProgressValue(int value) override;

private:
    void Refresh();

    Ref<Text> _text;
    std::string _format = "{0}/{1}";
    int _maxProgress = 0;
    int _progressValue = 0;

    BOOST_DESCRIBE_CLASS(MinigameProgressTextView, (Component), (), (), (_text, _format))
};

/// The scene's round progress, whichever view shows it.
class MinigameProgressController : public Component, public IMinigameProgress {
public:
    void SetProgressMax(int maxProgress) override { _view->SetProgressMax(maxProgress); }
    void SetProgressValue(int value) override { _view->SetProgressValue(value); }

private:
    Ref<MinigameProgressView> _view;

    BOOST_DESCRIBE_CLASS(MinigameProgressController, (Component), (), (), (_view))
};

/// Feeds the round progress and the score from the minigame's events. Answers before the start do not count.
class MinigameProgressEventsListener : public Component {
    void OnCreate() override;
    void OnStartMinigame(const StartMinigameArgs& event);
    void OnCompleteRound(const CompleteRoundArgs& event) { _progress->SetProgressValue(event.roundIndex + 1); }
    void OnMistake();
    void OnSuccess(const SuccessArgs& event);

    Inject<IMinigameProgress> _progress;
    Inject<IMinigameScore> _score;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    bool _isStarted = false;

    BOOST_DESCRIBE_CLASS(MinigameProgressEventsListener, (Component), (), (), (_progress, _score, _eventBus))
};

/// Binds the round progress, the score and the leave button.
class MinigameProgressInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<MinigameProgressController> _minigameProgress;
    Ref<MinigameScoreController> _minigameScore;
    Ref<LeaveGameButton> _leaveGameButton;

    BOOST_DESCRIBE_CLASS(MinigameProgressInstaller, (Installer), (), (),
                         (_minigameProgress, _minigameScore, _leaveGameButton))
};

/// Unfolds a panel with one button and folds it away with another.
class MinigameProgressSwitcher : public Component {
    void OnCreate() override;

    Ref<BoolAnimator> _animator;
    Ref<Button> _buttonOpen, _buttonClose;

    BOOST_DESCRIBE_CLASS(MinigameProgressSwitcher, (Component), (), (), (_animator, _buttonOpen, _buttonClose))
};

} // namespace Ruridid
