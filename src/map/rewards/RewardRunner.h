#pragma once

#include "data/catalogue/RewardsData.h"
#include "data/user/ProgressRecords.h"
#include "engine/scene/Container.h"
#include "shell/dialogs/MessageDialogs.h"

namespace Ruridid {

class EventBus;
class OpenBookScenarioRunner;
class UIGameFlowHintDialog;
class UserProgressConfig;

/// A reward and the child's record of it. Neither is null in a run.
struct RunRewardArgs {
    const RewardData* reward = nullptr;
    UserReward* userReward = nullptr;
};

/// What happens when the child taps a reward.
class RewardRunner : public Component {
public:
    /// True when the reward's card should be refreshed.
    virtual Promise<bool> Run(RunRewardArgs e) = 0;
};

/// Hands a reward to the runner for its status and type, and announces on the bus that one is running.
class RewardUnpackRunner : public RewardRunner {
public:
    Promise<bool> Run(RunRewardArgs e) override;
    /// Null for a type that has no runner.
    RewardRunner* ChooseRunner(RewardType type, UserRewardStatus status) const;

private:
    Ref<RewardRunner> _lockedRunner, _unpackStickerRunner, _unpackStoryRunner, _unpackAudioTrackRunner;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(RewardUnpackRunner, (Component), (), (),
                         (_lockedRunner, _unpackStickerRunner, _unpackStoryRunner, _unpackAudioTrackRunner, _eventBus))
};

/// Explains how a reward that is not yet earned can be.
class RewardLockedRunner : public RewardRunner {
public:
    Promise<bool> Run(RunRewardArgs e) override;

private:
    bool _flow = false, _timer = false;
    Inject<UIGameFlowHintDialog> _flowHint;

    BOOST_DESCRIBE_CLASS(RewardLockedRunner, (Component), (), (), (_flow, _timer, _flowHint))
};

/// Opens an earned reward with nothing but a message.
class RewardMockRunner : public RewardRunner {
public:
    Promise<bool> Run(RunRewardArgs e) override;

private:
    Ref<MessageDialog<>> _messageDialog;
    Inject<UserProgressConfig> _userProgress;

    BOOST_DESCRIBE_CLASS(RewardMockRunner, (Component), (), (), (_messageDialog, _userProgress))
};

/// Binds the runners that reward cards and book cards use.
class RewardRunnerInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<RewardRunner> _rewardRunner;
    Ref<OpenBookScenarioRunner> _openBookScenarioRunner;

    BOOST_DESCRIBE_CLASS(RewardRunnerInstaller, (Installer), (), (), (_rewardRunner, _openBookScenarioRunner))
};

} // namespace Ruridid
