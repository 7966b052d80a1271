#pragma once

#include "core/async/Promise.h"
#include "data/catalogue/GamesData.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class ScenesSwitcher;

/// A development tool that loads one game after another, to see that each starts. One instance of each kind outlives
/// the scene loads.
class RunCheckScenario : public Component {
public:
    bool IsFinished() const { return _isFinished; }

protected:
    explicit RunCheckScenario(MinigameMode mode) : _mode(mode) {}

private:
    void OnCreate() override;
    void OnStart() override;
    Promise<> RunScenario();
    virtual std::vector<const MinigameData*> ListGames(const GamesData& gamesData) const = 0;

    /// The game to begin with; empty for the first.
    std::string _startId;
    int _runCount = 4;
    float _sceneTimeout = 5;
    Inject<GamesData> _gamesData;
    Inject<ScenesSwitcher> _scenesSwitcher;
    MinigameMode _mode;
    bool _isFinished = false;

    BOOST_DESCRIBE_CLASS(RunCheckScenario, (Component), (), (),
                         (_startId, _runCount, _sceneTimeout, _gamesData, _scenesSwitcher))
};

/// Goes through free play.
class GamesRunCheckScenario : public RunCheckScenario {
public:
    GamesRunCheckScenario() : RunCheckScenario(MinigameMode::Minigame) {}

private:
    std::vector<const MinigameData*> ListGames(const GamesData& gamesData) const override;

    BOOST_DESCRIBE_CLASS(GamesRunCheckScenario, (RunCheckScenario), (), (), ())
};

/// Goes through the lessons.
class TrainersRunCheckScenario : public RunCheckScenario {
public:
    TrainersRunCheckScenario() : RunCheckScenario(MinigameMode::Trainer) {}

private:
    std::vector<const MinigameData*> ListGames(const GamesData& gamesData) const override;

    BOOST_DESCRIBE_CLASS(TrainersRunCheckScenario, (RunCheckScenario), (), (), ())
};

} // namespace Ruridid
