#pragma once

#include "core/async/Promise.h"
#include "map/lessons/TrainerViews.h"

namespace Ruridid {

class Button;
class CurrentTrainerSwitcher;
class DateTimeService;
class EventBus;
class Particles;
class UISelectedTrainerProgressView;
class UITrainerGameController;

/// The celebration of a finished lesson.
class UITrainerGameUnlockFx : public Component {
public:
    Promise<> Run();

private:
    float _duration = 0.25f;
    Ref<Particles> _particleSystem;

    BOOST_DESCRIBE_CLASS(UITrainerGameUnlockFx, (Component), (), (), (_duration, _particleSystem))
};

/// The large view of one lesson, with a slot for each of its games. After a game it plays the lesson's progress.
class UISelectedTrainerController : public Component {
public:
    void SetTrainer(RuntimeTrainer& trainer);
    // These two also make it the panel's lesson.
    void SetTitle(RuntimeTrainer& trainer);
    void SetViews(RuntimeTrainer& trainer);
    void RefreshTitle();
    /// A lesson that has more or fewer games than there are slots is logged as an error, and shown as far as can be.
    void RefreshViews();
    /// Puts the bar, at once, where the applied progress is.
    void RefreshProgress(const RuntimeTrainer& trainer);

    /// Whether the lesson has all its stars, and the map has not yet said so.
    bool RewardedAllStars() const;
    /// Shows what the lesson has gained, applies and saves that, and moves on from a finished lesson.
    Promise<> RunProgress(bool rewardedAllStars);

    /// Null for none.
    UITrainerGameController* FindTrainerGameController(std::string_view gameId) const;
    /// The game to play next: the first not completed, or else the first short of stars. Null for none.
    UITrainerGameController* GetNextGameController() const;

private:
    void OnCreate() override;

    bool IsClosed() const;
    UITrainerGameController* Slot(int index) const;

    Ref<UITrainerHero> _preview;
    Ref<UITrainerTitleView> _titleView;
    Ref<UITrainerLettersView> _lettersView;
    Ref<UITrainerStarsProgress> _starsProgress;
    Ref<UITrainerStarsView> _starsView;
    Ref<UITrainerStateAnimator> _animator;
    std::vector<Ref<UITrainerGameController>> _trainerGames;
    Ref<UISelectedTrainerProgressView> _progressView;
    Ref<UITrainerGameUnlockFx> _unlockFx;
    Ref<CurrentTrainerSwitcher> _switcher;
    float _switchDelay = 1, _completeEventDelay = 2;
    Ref<Button> _trainerStatusButton;
    Inject<UserProgressConfig> _userProgress;
    Inject<RuntimeTrainers> _runtimeTrainers;
    Inject<DateTimeService> _dateTimeService;
    Inject<EventBus> _eventBus;

    /// Null only in an empty course.
    RuntimeTrainer* _runtimeTrainer = nullptr;
    std::string _highlightId;

    BOOST_DESCRIBE_CLASS(UISelectedTrainerController, (Component), (), (),
                         (_preview, _titleView, _lettersView, _starsProgress, _starsView, _animator, _trainerGames,
                          _progressView, _unlockFx, _switcher, _switchDelay, _completeEventDelay, _trainerStatusButton,
                          _userProgress, _runtimeTrainers, _dateTimeService, _eventBus))
};

void RegisterSelectedTrainer(Registry& registry);

} // namespace Ruridid
