#pragma once

#include "minigames/framework/falling/FallingUnit.h"

namespace Ruridid {

/// Every round of a falling-units game is done.
struct FallingUnitGameFinishedBusEvent {};

/// The scenery of one spawn point.
class FallingUnitSpawnPointAnimator : public Component {
public:
    /// Awaited before the point's unit is shown.
    virtual Promise<> Spawn() = 0;
    /// Started when the unit has dropped, and not awaited.
    virtual Promise<> Hide() = 0;
};

/// A place where one falling unit hangs.
class FallingUnitSpawnPoint : public Component {
public:
    Promise<> Spawn(Ref<FallingUnit> unit);
    /// Completes as the unit begins to fall.
    Promise<> RunUnit();

private:
    Ref<FallingUnitSpawnPointAnimator> _animator;
    Ref<SceneObject> _unitRoot;
    Ref<FallingUnit> _unit;

    BOOST_DESCRIBE_CLASS(FallingUnitSpawnPoint, (Component), (), (), (_animator, _unitRoot))
};

/// Hangs units at random free points, and drops them from random busy ones.
class FallingUnitSpawner : public Component {
public:
    /// Counts every point as free.
    void Init();
    int SpawnPointsCount() const { return int(_spawnPoints.size()); }

    // These fail with InvalidOperationError when there is no point to use.
    Promise<> SpawnUnit(RoundAnswerPtr answer);
    Promise<> RunRandomUnit();

private:
    std::vector<Ref<FallingUnitSpawnPoint>> _spawnPoints;
    Ref<FallingUnitFactory> _factory;
    bool _allowSound = true;
    std::vector<Ref<FallingUnitSpawnPoint>> _freePoints, _busyPoints;

    BOOST_DESCRIBE_CLASS(FallingUnitSpawner, (Component), (), (), (_spawnPoints, _factory, _allowSound))
};

/// Plays a falling-units game one unit at a time. Every catch is a success, and a run of misses is one mistake.
class FallingUnitsController : public Component {
public:
    /// The answers are used in order, round and round.
    void Init(std::vector<RoundAnswerPtr> answers);
    /// Hangs a unit at every point.
    Promise<> StartGame();
    /// Drops a unit and replaces it. Gives whether it was caught.
    Promise<bool> RunUnit();

private:
    void CountAttempt(bool caught);

    Ref<FallingUnitSpawner> _spawner;
    int _mistakesForHint = 3;
    float _runDelay = 1;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    RingQueue<RoundAnswerPtr> _answers;
    int _mistakes = 0;

    BOOST_DESCRIBE_CLASS(FallingUnitsController, (Component), (), (),
                         (_spawner, _mistakesForHint, _runDelay, _eventBus))
};

} // namespace Ruridid
