/*
 * Drives a minigame scene around its scenario, in one form for a game opened with run arguments
 * and in another for a scene started on its own. Both hook the leave button before loading, then
 * start the game and an optional debug finish side by side, and whichever ends first cancels the
 * other. The first form then stores the result and loads the map, while the second completes a
 * promise that its caller awaits. Loading has to come first, since it initialises the scenario
 * that is run afterwards.
 */
#include "minigames/framework/MinigameScenarioRunner.h"

#include "core/async/PromiseExtension.h"
#include "data/analytics/AnalyticsConfig.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserProgress.h"
#include "engine/scene/App.h"
#include "minigames/framework/IDebugMiniGameScenario.h"
#include "minigames/framework/MinigameScenario.h"
#include "minigames/framework/dialogs/LeaveGameButton.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/RunMinigameArgsConfig.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

namespace {

RunGameMapArgs MapArgsAfter(const RunMinigameArgs& args, const GameMapNavigationBuilder& minigames,
                            const GameMapNavigationBuilder& trainer) {
    // Trainer mode leads back to the trainer's map, any other mode to that of the minigames.
    const GameMapNavigationBuilder& builder = args.GetRunMode() == MinigameMode::Trainer ? trainer : minigames;
    return {builder.Build(args.GetGameId()), args.GetGameId()};
}

} // namespace

Promise<> MinigameScenarioRunner::LoadAsync(RunMinigameArgs args) {
    _leaveGameButton->exit += Bind(this, &MinigameScenarioRunner::Exit);
    // Hooked before loading, so quitting while the scene still loads is also reported as leaving
    // the game.
    App::Current().quitting += Bind(this, &MinigameScenarioRunner::OnApplicationQuit);
    // Copied before the move below, because the record, the reports and the way back to the map
    // read these arguments after the scenario has taken its own.
    _args = args;
    _minigameScenario->Init(std::move(args));
    co_await _minigameScenario->LoadAsync();
}

void MinigameScenarioRunner::RunScenario() {
    // A promise is started under its owner and bound method, and the winner passes the same pair
    // to CancelPromise to stop the other.
    RunPromise(*this, Bind(this, &MinigameScenarioRunner::RunScenarioAsync));
    RunPromise(*this, Bind(this, &MinigameScenarioRunner::RunDebugScenarioAsync));
}

Promise<> MinigameScenarioRunner::RunScenarioAsync() {
    AnalyticsReportGameStart();
    const MinigameCompleteResult result = co_await _minigameScenario->RunScenario();
    // Cancelled before the result is recorded, so that a debug finish cannot record the same game
    // again.
    CancelPromise(*this, Bind(this, &MinigameScenarioRunner::RunDebugScenarioAsync));
    Record(result);
    AnalyticsReportGameComplete(result.GetQuality());
    ReturnToMap();
}

Promise<> MinigameScenarioRunner::RunDebugScenarioAsync() {
    // Without a debug finish in the scene this ends at once, cancels nothing and leaves the game
    // to run alone.
    if (!_debugScenario)
        co_return;
    const MinigameCompleteResult result = co_await _debugScenario->RunScenario();
    CancelPromise(*this, Bind(this, &MinigameScenarioRunner::RunScenarioAsync));
    // Unlike a played game, a debug finish is recorded without a completion report.
    Record(result);
    ReturnToMap();
}

void MinigameScenarioRunner::Record(MinigameCompleteResult result) {
    _progress->CompleteGame(_args.GetGameId(), result.GetQuality(), _args.GetContentIndex(),
                            _dateTimeService->GetTime());
}

void MinigameScenarioRunner::Exit() {
    AnalyticsReportGameLeave(false);
    ReturnToMap();
}

void MinigameScenarioRunner::ReturnToMap() {
    // By now the game is finished or its leaving has been reported, so quitting during the change
    // of scene must not add another leave report.
    App::Current().quitting -= Bind(this, &MinigameScenarioRunner::OnApplicationQuit);
    _scenesLoader->LoadGameMap(GetMapArgs());
}

RunGameMapArgs MinigameScenarioRunner::GetMapArgs() const {
    return MapArgsAfter(_args, *_minigamesNavigationBuilder, *_trainerNavigationBuilder);
}

void MinigameScenarioRunner::AnalyticsReportGameStart() {
    _analytics->MiniGameStart(_args.GetGameName(), _args.GetContentMode());
    if (IsLesson())
        _analytics->TrainerGameStart(_args.GetGameId());
}

void MinigameScenarioRunner::AnalyticsReportGameComplete(MinigameCompleteQuality quality) {
    _analytics->MiniGameComplete(_args.GetGameName(), _args.GetContentMode());
    if (IsLesson())
        _analytics->TrainerGameComplete(_args.GetGameId(), quality);
}

void MinigameScenarioRunner::AnalyticsReportGameLeave(bool exitApp) {
    _analytics->MiniGameLeave(_args.GetGameName(), _args.GetContentMode(), exitApp);
    if (IsLesson())
        _analytics->TrainerGameLeave(_args.GetGameId(), exitApp);
}

Promise<> MinigameScenarioTestRunner::LoadAsync() {
    _leaveGameButton->exit += Bind(this, &MinigameScenarioTestRunner::Exit);
    _minigameScenario->Init(GetArgs());
    co_await _minigameScenario->LoadAsync();
}

Promise<> MinigameScenarioTestRunner::RunScenarioAsync() {
    // The promise is taken before either run starts, so a run that finishes at once still finds a
    // source to complete.
    const Promise<> finished = _completionSource.emplace().promise;
    RunPromise(*this, Bind(this, &MinigameScenarioTestRunner::RunMinigameAsync));
    RunPromise(*this, Bind(this, &MinigameScenarioTestRunner::RunDebugScenarioAsync));
    co_await finished;
}

Promise<> MinigameScenarioTestRunner::RunMinigameAsync() {
    co_await _minigameScenario->RunScenario();
    CancelPromise(*this, Bind(this, &MinigameScenarioTestRunner::RunDebugScenarioAsync));
    SafeCompleteAndNull(_completionSource);
}

Promise<> MinigameScenarioTestRunner::RunDebugScenarioAsync() {
    if (!_debugScenario)
        co_return;
    co_await _debugScenario->RunScenario();
    CancelPromise(*this, Bind(this, &MinigameScenarioTestRunner::RunMinigameAsync));
    SafeCompleteAndNull(_completionSource);
}

const RunMinigameArgs& MinigameScenarioTestRunner::GetArgs() const {
    return _testConfig->GetArgs();
}

RunGameMapArgs MinigameScenarioTestRunner::GetMapArgs() const {
    return MapArgsAfter(GetArgs(), *_minigamesNavigationBuilder, *_trainerNavigationBuilder);
}

void MinigameScenarioTestRunner::Exit() {
    _scenesLoader->LoadGameMap(GetMapArgs());
}

} // namespace Ruridid
