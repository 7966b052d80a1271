/*
 * Loads the games of a list one by one, several times each, with a fixed wait after every load.
 * The subclasses supply the list and the mode. The first instance for a mode registers itself and
 * stays across scene loads, while a later one for the same mode removes itself.
 */
#include "map/launch/RunCheckScenario.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"
#include "map/launch/MiniGameRunButton.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {
namespace {

struct RunCheckInstances {
    std::map<MinigameMode, Ref<RunCheckScenario>> byMode;
};

} // namespace

void RunCheckScenario::OnCreate() {
    // A reference into the map: a mode seen for the first time gets an empty entry, which the
    // assignment below fills.
    Ref<RunCheckScenario>& instance = App::Current().Get<RunCheckInstances>().byMode[_mode];
    if (instance) {
        SetEnabled(false);
        Destroy();
        return;
    }
    instance = this;
    // The run replaces the scene it began in, so its object has to outlive that scene for the loop
    // to go on.
    Object().KeepAcrossScenes();
}

void RunCheckScenario::OnStart() {
    RunPromise(Object(), Bind(this, &RunCheckScenario::RunScenario));
}

Promise<> RunCheckScenario::RunScenario() {
    // An id that matches no game skips the whole list, and the run still ends as finished.
    bool started = _startId.empty();
    for (const MinigameData* game : ListGames(*_gamesData)) {
        started = started || game->id == _startId;
        if (!started)
            continue;
        // Copies of the arguments share the content position, so each pass goes on from the one before.
        const RunMinigameArgs args = MakeRunArgs(*game, {}, _mode);
        for (int pass = 0; pass < _runCount; ++pass) {
            Log::Info("Run game {0}, pass {1}", game->id, pass);
            _scenesSwitcher->LoadMiniGame(game->scene, args);
            co_await Timeline::Delay(_sceneTimeout);
        }
    }
    _isFinished = true;
}

std::vector<const MinigameData*> GamesRunCheckScenario::ListGames(const GamesData& gamesData) const {
    std::vector<const MinigameData*> games;
    for (const GamesCategory* category : gamesData.GetVisibleCategories())
        std::ranges::copy(category->GetMinigames(), std::back_inserter(games));
    return games;
}

std::vector<const MinigameData*> TrainersRunCheckScenario::ListGames(const GamesData& gamesData) const {
    std::vector<const MinigameData*> games;
    for (const TrainerData* trainer : gamesData.GetTrainers())
        std::ranges::copy(trainer->GetGames(), std::back_inserter(games));
    return games;
}

} // namespace Ruridid
