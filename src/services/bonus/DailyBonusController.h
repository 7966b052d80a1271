#pragma once

#include "engine/scene/Component.h"
#include "map/scenario/MapSteps.h"

namespace Ruridid {

class AudioConfig;
class DailyBonusConfig;
class DailyBonusDialog;
class DateTimeService;
class EventBus;
class TovuAudio;
class TutorialFinger;
class UserProgressConfig;

/// Gives the child extra stars once in each calendar day of the game clock, from the second game played until the row
/// of bonus days runs out.
class DailyBonusController : public Component, public IMapDailyBonus {
public:
    /// Starts the dialog if a bonus is due, and completes without waiting for the child.
    Promise<> CheckConditionsAndRun(Ref<IMapRewardScenario> rewardScenario) override;
    bool CheckConditions() const;
    /// Completes when the stars have flown to the bar.
    Promise<> ShowDialog();
    bool IsRunning() const { return _isRunning; }
    /// For a later step with a dialog of its own, over which the bonus's finger would go on pointing.
    Promise<> WaitRunComplete();

private:
    Ref<DailyBonusDialog> _dialog;
    Ref<DailyBonusConfig> _config;
    Ref<IRewardsNotification> _notificationController;
    /// Tells the child what to do.
    Ref<AudioConfig> _invitation;
    Ref<IMapRewardScenario> _rewardScenario;
    Inject<UserProgressConfig> _userProgress;
    Inject<DateTimeService> _dateTimeService;
    Inject<TutorialFinger> _tutorialFinger;
    Inject<TovuAudio> _tovuAudio;
    Inject<EventBus> _eventBus;
    bool _isRunning = false;

    BOOST_DESCRIBE_CLASS(DailyBonusController, (Component), (), (),
                         (_dialog, _config, _notificationController, _invitation, _userProgress, _dateTimeService,
                          _tutorialFinger, _tovuAudio, _eventBus))
};

void RegisterDailyBonus(Registry& registry);

} // namespace Ruridid
