#pragma once

#include "core/async/PromiseExtension.h"
#include "map/lessons/RuntimeTrainers.h"

namespace Ruridid {

class EventBus;
class GameMapNavigation;
class GameMapNavigationBuilder;
class OkCancelAudioDialog;
class RewardsOrder;
struct UIClickLockedTrainerBusEvent;

/// Tells the child what to do next after a finished lesson or a tap on a closed one, and leads there if the child
/// agrees. A request that comes while one of its dialogs is open is ignored.
class GameMessagesController : public Component {
public:
    /// Advises the first there is of a lesson game, a free-play game and a reward; or else says goodbye.
    Promise<> ShowDialogAndNavigateAsync();
    Promise<> ShowDialogAndNavigateAsync(Ref<OkCancelAudioDialog> dialog, std::string navigationPath);
    Promise<> ShowClosedTrainerDialogAsync();

    /// The current lesson's next game or, while that lesson waits, the first played game that is short of stars.
    const RuntimeTrainerGame* FindIncompleteTrainer() const;
    /// The first free-play game with a record and no more than half of its stars.
    const MinigameData* FindIncompleteGame() const;
    /// The first reward that is earned and not yet opened.
    const UserReward* FindUnpackedReward() const;

private:
    void OnCreate() override;
    void OnLockedClick(const UIClickLockedTrainerBusEvent& event);
    bool IsDialogOpen() const;
    void Advise();

    Ref<OkCancelAudioDialog> _byeDialog, _starsDialog, _rewardDialog, _closedTrainerDialog;
    Ref<GameMapNavigationBuilder> _minigamesPath, _trainerPath, _rewardPath;
    Inject<EventBus> _eventBus;
    Inject<GamesData> _gamesData;
    Inject<UserProgressConfig> _userProgress;
    Inject<RuntimeTrainers> _runtimeTrainers;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<GameMapNavigation> _navigation;

    BOOST_DESCRIBE_CLASS(GameMessagesController, (Component), (), (),
                         (_byeDialog, _starsDialog, _rewardDialog, _closedTrainerDialog, _minigamesPath, _trainerPath,
                          _rewardPath, _eventBus, _gamesData, _userProgress, _runtimeTrainers, _rewardsOrder,
                          _navigation))
};

} // namespace Ruridid
