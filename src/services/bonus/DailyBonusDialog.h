#pragma once

#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class BoolAnimator;
class DailyBonusConfig;
class StateIndexAnimator;
class Text;
class TriggerAnimator;
class TutorialFinger;
class UiRect;

enum class DailyRewardWindowStatus { None, Unavailable, Available, Done };

/// The looks of one day's window.
class DailyBonusRewardWindowAnimator : public Component {
public:
    void SetAvailable();
    void SetUnavailable();
    void SetDone();
    /// Plays the opening of the gift.
    Promise<> WaitPick();

private:
    Ref<StateIndexAnimator> _animator;
    Ref<BoolAnimator> _starsAnimator;
    int _doneStateIndex = 1, _availableStateIndex = 2, _unavailableStateIndex = 3;
    Ref<TriggerAnimator> _pickAnimator;

    BOOST_DESCRIBE_CLASS(DailyBonusRewardWindowAnimator, (Component), (), (),
                         (_animator, _starsAnimator, _doneStateIndex, _availableStateIndex, _unavailableStateIndex,
                          _pickAnimator))
};

/// The looks of a window's stars, for its animations to call.
class DailyBonusRewardWindowStarsAnimator : public Component {
public:
    void SetHidden();
    void SetIdle();
    void SetPulse();

private:
    Ref<StateIndexAnimator> _animator;
    int _hiddenStateIndex = 0, _idleStateIndex = 1, _pulseStateIndex = 2;

    BOOST_DESCRIBE_CLASS(DailyBonusRewardWindowStarsAnimator, (Component), (SetHidden, SetIdle, SetPulse), (),
                         (_animator, _hiddenStateIndex, _idleStateIndex, _pulseStateIndex))
};

/// One bonus day. While available, it answers a single tap.
class DailyBonusRewardWindow : public Component {
public:
    /// `number` counts from 0.
    void Load(DailyRewardWindowStatus status, int starsCount, int number);
    DailyRewardWindowStatus GetStatus() const { return _status; }

    Event<> clicked;
    /// Carries the stars, once the gift has opened.
    Event<int> rewardPicked;

private:
    void OnClick();
    Promise<> PickAsync();

    Ref<DailyBonusRewardWindowAnimator> _animator;
    Ref<Text> _numberText, _starsText;
    Ref<Button> _button;
    DailyRewardWindowStatus _status = DailyRewardWindowStatus::None;
    int _starsCount = 0;

    BOOST_DESCRIBE_CLASS(DailyBonusRewardWindow, (Component), (), (), (_animator, _numberText, _starsText, _button))
};

/// The row of bonus days, with one window for each. It ends when today's is picked, and gives its stars.
class DailyBonusDialog : public DialogBehaviour<int, Ref<DailyBonusConfig>> {
public:
    float GetShowDelay() const { return _showDelay; }

private:
    void OnShow() override;
    Promise<int> OnRun() override;
    void OnHide() override;
    void OnAvailableWindowClicked();
    void OnRewardPicked(int stars) { SafeCompleteAndNull(_completionSource, stars); }

    std::vector<Ref<DailyBonusRewardWindow>> _rewardWindows;
    float _showDelay = 0.5f, _closeDelay = 1;
    Inject<TutorialFinger> _tutorialFinger;
    std::optional<PromiseCompletionSource<int>> _completionSource;
    Ref<UiRect> _availableWindowTransform;

    BOOST_DESCRIBE_CLASS(DailyBonusDialog, (DialogBase), (), (),
                         (_rewardWindows, _showDelay, _closeDelay, _tutorialFinger))
};

void RegisterDailyBonusDialog(Registry& registry);

} // namespace Ruridid
