#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "shell/RunArgs.h"
#include "shell/RunGameMapArgs.h"
#include "shell/scenes/Scenario.h"
#include "shell/scenes/ScenarioTestRunner.h"

namespace Ruridid {

class AnalyticsConfig;
class DateTimeService;
class GameMapNavigationBuilder;
class IDebugMiniGameScenario;
class LeaveGameButton;
class MinigameScenario;
class RunMinigameArgsConfig;
class ScenesSwitcher;
class UserProgressConfig;

/// Takes a minigame scene from its run arguments back to the map: loads and runs the scenario, records the finished
/// game in the child's progress and reports its start, completion or leaving.
class MinigameScenarioRunner : public Component, public IScenarioRunner<RunMinigameArgs> {
public:
    Promise<> LoadAsync(RunMinigameArgs args) override;
    /// Starts the game and, beside it, the debug finish. The first to end records its result and cancels the other.
    void RunScenario() override;
    /// Leaves for the map and records nothing.
    void Exit();
    RunGameMapArgs GetMapArgs() const;

    void AnalyticsReportGameStart();
    void AnalyticsReportGameComplete(MinigameCompleteQuality quality);
    void AnalyticsReportGameLeave(bool exitApp);

private:
    Promise<> RunScenarioAsync();
    Promise<> RunDebugScenarioAsync();
    void Record(MinigameCompleteResult result);
    void ReturnToMap();
    void OnApplicationQuit() { AnalyticsReportGameLeave(true); }
    bool IsLesson() const { return _args.GetRunMode() == MinigameMode::Trainer; }

    Ref<UserProgressConfig> _progress;
    Ref<LeaveGameButton> _leaveGameButton;
    Ref<MinigameScenario> _minigameScenario;
    Inject<ScenesSwitcher> _scenesLoader;
    Inject<DateTimeService> _dateTimeService;
    Inject<GameMapNavigationBuilder> _minigamesNavigationBuilder{"minigames"};
    Inject<GameMapNavigationBuilder> _trainerNavigationBuilder{"trainer"};
    Inject<IDebugMiniGameScenario> _debugScenario{Need::Optional};
    Inject<AnalyticsConfig> _analytics;
    /// Shares its content index with the scenario's copy.
    RunMinigameArgs _args;

    BOOST_DESCRIBE_CLASS(MinigameScenarioRunner, (Component), (), (),
                         (_progress, _leaveGameButton, _minigameScenario, _scenesLoader, _dateTimeService,
                          _minigamesNavigationBuilder, _trainerNavigationBuilder, _debugScenario, _analytics))
};

/// Plays a minigame scene that was started on its own, with arguments from a configuration. It records and reports
/// nothing, and only the leave button takes it to the map.
class MinigameScenarioTestRunner : public ScenarioTestRunner {
public:
    Promise<> LoadAsync() override;
    /// Completes when the game or the debug finish does.
    Promise<> RunScenarioAsync() override;
    const RunMinigameArgs& GetArgs() const;
    RunGameMapArgs GetMapArgs() const;
    void Exit();

private:
    Promise<> RunMinigameAsync();
    Promise<> RunDebugScenarioAsync();

    Ref<RunMinigameArgsConfig> _testConfig;
    Ref<LeaveGameButton> _leaveGameButton;
    Ref<MinigameScenario> _minigameScenario;
    Inject<IDebugMiniGameScenario> _debugScenario{Need::Optional};
    Inject<ScenesSwitcher> _scenesLoader;
    Inject<GameMapNavigationBuilder> _minigamesNavigationBuilder{"minigames"};
    Inject<GameMapNavigationBuilder> _trainerNavigationBuilder{"trainer"};
    std::optional<PromiseCompletionSource<>> _completionSource;

    BOOST_DESCRIBE_CLASS(MinigameScenarioTestRunner, (Component), (), (),
                         (_testConfig, _leaveGameButton, _minigameScenario, _debugScenario, _scenesLoader,
                          _minigamesNavigationBuilder, _trainerNavigationBuilder))
};

} // namespace Ruridid
