#pragma once

#include "map/lessons/TrainerViews.h"

// The timer of the lesson that waits for its day, and the views that always show the current lesson.

namespace Ruridid {

class DateTimeService;
class EventBus;

struct TrainerTimerEventArgs {
    RuntimeTrainer* trainer = nullptr;
    TimeSpan unlockSpan;
};

/// Carries no lesson: listeners read the new state from the course.
struct TrainerUnlockEventArgs {
    RuntimeTrainer* trainer = nullptr;
};

/// Watches the clock while the current lesson waits, and opens it on time.
class CurrentTrainerTimerController : public Component {
public:
    /// Raised in every frame of the wait.
    Event<TrainerTimerEventArgs> timer;
    Event<TrainerUnlockEventArgs> unlock;

private:
    void OnUpdate() override;

    Inject<RuntimeTrainers> _runtimeTrainers;
    Inject<DateTimeService> _dateTimeService;

    BOOST_DESCRIBE_CLASS(CurrentTrainerTimerController, (Component), (), (), (_runtimeTrainers, _dateTimeService))
};

/// A view of the current lesson, which it shows again whenever that opens or gives way to the next.
class CurrentTrainerView : public Component {
public:
    void Refresh();

private:
    void OnCreate() override;
    virtual void Show(const RuntimeTrainer& trainer) = 0;

    Ref<UITrainerStateAnimator> _animator;
    Inject<EventBus> _eventBus;
    Inject<RuntimeTrainers> _runtimeTrainers;
    Inject<CurrentTrainerTimerController> _timerController;

    BOOST_DESCRIBE_CLASS(CurrentTrainerView, (Component), (), (),
                         (_animator, _eventBus, _runtimeTrainers, _timerController))
};

/// The big way into the lessons.
class UITrainerButtonController : public CurrentTrainerView {
    void Show(const RuntimeTrainer& trainer) override;

    Ref<UITrainerHero> _preview;
    Ref<UITrainerLettersView> _titleView;
    Ref<UITrainerStarsProgress> _starsProgress;
    Ref<UITrainerStarsView> _starsView;

    BOOST_DESCRIBE_CLASS(UITrainerButtonController, (CurrentTrainerView), (), (),
                         (_preview, _titleView, _starsProgress, _starsView))
};

/// A small card of the current lesson.
class UICurrentTrainerController : public CurrentTrainerView {
    void Show(const RuntimeTrainer& trainer) override;

    Ref<UITrainerView> _trainerView;

    BOOST_DESCRIBE_CLASS(UICurrentTrainerController, (CurrentTrainerView), (), (), (_trainerView))
};

/// The countdown to the current lesson's opening.
class UITrainerTimerController : public Component {
    void OnCreate() override;
    void OnTimer(TrainerTimerEventArgs args);

    Ref<UITrainerTimerView> _timerView;
    Inject<CurrentTrainerTimerController> _timerController;

    BOOST_DESCRIBE_CLASS(UITrainerTimerController, (Component), (), (), (_timerView, _timerController))
};

} // namespace Ruridid
