#pragma once

#include "shell/RunArgs.h"
#include "shell/RunGameMapArgs.h"
#include "shell/scenes/Scenario.h"

namespace Ruridid {

class Button;
class GameMapNavigationBuilder;
class RewardsOrder;
class ScenesSwitcher;
class UserProgressConfig;

/// The scene of one audio track: a tap on its button marks an earned track as heard to the end.
class AudioTrackScenario : public Scenario<RunAudioTrackArgs> {
public:
    Promise<> RunScenario() override;

private:
    Ref<Button> _button;
    Inject<UserProgressConfig> _userProgress;
    Inject<RewardsOrder> _rewardsOrder;

    BOOST_DESCRIBE_CLASS(AudioTrackScenario, (Component), (), (), (_button, _userProgress, _rewardsOrder))
};

/// Runs an audio track's scene, and returns to the map's rewards strip.
class AudioTrackScenarioRunner : public ScenarioRunner<RunAudioTrackArgs, AudioTrackScenario> {
    void OnResult() override { Exit(); }
    void Exit();
    RunGameMapArgs GetMapArgs() const;

    Inject<ScenesSwitcher> _scenesLoader;
    Inject<GameMapNavigationBuilder> _rewardsStarsNavigationBuilder{"rewardsStars"};

    BOOST_DESCRIBE_CLASS(AudioTrackScenarioRunner, (ScenarioRunner), (), (),
                         (_scenesLoader, _rewardsStarsNavigationBuilder))
};

} // namespace Ruridid
