#pragma once

#include "core/async/Promise.h"
#include "shell/RunGameMapArgs.h"

// What the map's scenario and its menu ask of the features that take a step in an arrival. A scene may leave any of
// them out, and that step is then skipped.

namespace Ruridid {

struct RewardScenarioArgs {
    /// The game just played, or empty.
    std::string gameId;
    /// Whether the lesson's progress is played afterwards.
    bool unlockTrainerGame = false;
};

enum class TutorialRunPoint { None, StartScene, Reward };
BOOST_DESCRIBE_ENUM(TutorialRunPoint, None, StartScene, Reward)

/// Turns new stars into visible progress and unlocked rewards.
class IMapRewardScenario {
public:
    virtual ~IMapRewardScenario() = default;

    virtual void CacheConditions() = 0;
    virtual Promise<> RunRewardScenario(RewardScenarioArgs args) = 0;
    virtual Promise<> RunTrainerProgressScenario(RewardScenarioArgs args) = 0;
};

/// The badge that counts the rewards waiting to be opened.
class IRewardsNotification {
public:
    virtual ~IRewardsNotification() = default;
    virtual void UpdateNotification() = 0;
};

class IRewardsPage {
public:
    virtual ~IRewardsPage() = default;
    virtual void ShowProgress() = 0;
};

class IMapTutorials {
public:
    virtual ~IMapTutorials() = default;

    /// May replace the navigation path.
    virtual void ProcessArgs(RunGameMapArgs& args, TutorialRunPoint point) = 0;
    virtual void ProcessRewardArgs(const RunGameMapArgs& args, RewardScenarioArgs& rewardArgs,
                                   TutorialRunPoint point) = 0;
    virtual void LoadScenario(const RunGameMapArgs& args, TutorialRunPoint point) = 0;
    virtual Promise<> RunScenario(RunGameMapArgs args, TutorialRunPoint point) = 0;
};

/// The first-run questionnaire.
class IUserProfileRunner {
public:
    virtual ~IUserProfileRunner() = default;

    /// Starts it if it is needed, and completes without waiting for its end.
    virtual Promise<> RunIfNot(RunGameMapArgs args) = 0;
    virtual Promise<> WaitRunComplete() = 0;
};

class IMapPromo {
public:
    virtual ~IMapPromo() = default;

    virtual void Initialize() = 0;
    virtual Promise<> ForceRunPromo() = 0;
};

class IMapDailyBonus {
public:
    virtual ~IMapDailyBonus() = default;
    virtual Promise<> CheckConditionsAndRun(Ref<IMapRewardScenario> rewardScenario) = 0;
};

class IMapRateUs {
public:
    virtual ~IMapRateUs() = default;
    virtual Promise<> CheckConditionsAndShow() = 0;
};

class IMapCloudSync {
public:
    virtual ~IMapCloudSync() = default;
    /// Syncs with the cloud, and may reload the map.
    virtual Promise<> SyncOnArrival() = 0;
};

class ISettingsPage {
public:
    virtual ~ISettingsPage() = default;
    virtual void Refresh() = 0;
};

} // namespace Ruridid
