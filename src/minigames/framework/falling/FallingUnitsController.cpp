/*
 * Runs the game by moving spawn points between a free and a busy list: hanging a unit makes its
 * point busy, and dropping one frees it. StartGame fills the points, then RunUnit drops a unit,
 * waits for its outcome on the event bus and refills. Init has to come first, since it fills the
 * free list and the answer queue.
 */
#include "minigames/framework/falling/FallingUnitsController.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"

namespace Ruridid {

Promise<> FallingUnitSpawnPoint::Spawn(Ref<FallingUnit> unit) {
    _unit = unit;
    unit->Object().SetActive(false);
    co_await _animator->Spawn();
    unit->Object().SetPosition(_unitRoot->Position());
    unit->Object().SetActive(true);
    unit->Show();
}

Promise<> FallingUnitSpawnPoint::RunUnit() {
    co_await _unit->PrepareFall();
    _unit->Fall();
    RunPromise(Object(), Bind(_animator.Get(), &FallingUnitSpawnPointAnimator::Hide));
}

void FallingUnitSpawner::Init() {
    _freePoints = _spawnPoints;
    _busyPoints.clear();
}

Promise<> FallingUnitSpawner::SpawnUnit(RoundAnswerPtr answer) {
    if (_freePoints.empty())
        throw InvalidOperationError("No free spawn points");
    const Ref<FallingUnitSpawnPoint> point = GetRandom(_freePoints);
    co_await point->Spawn(_factory->Instantiate({answer, _allowSound}));
    // The point changes lists only after its animation has been awaited, so calls must follow one
    // another; a second one started meanwhile could draw the same point.
    std::erase(_freePoints, point);
    _busyPoints.push_back(point);
}

Promise<> FallingUnitSpawner::RunRandomUnit() {
    if (_busyPoints.empty())
        throw InvalidOperationError("No units to run");
    const Ref<FallingUnitSpawnPoint> point = RemoveRandom(_busyPoints);
    _freePoints.push_back(point);
    co_await point->RunUnit();
}

void FallingUnitsController::Init(std::vector<RoundAnswerPtr> answers) {
    _answers = RingQueue(std::move(answers));
    _spawner->Init();
}

Promise<> FallingUnitsController::StartGame() {
    for (int i = 0; i < _spawner->SpawnPointsCount(); ++i)
        co_await _spawner->SpawnUnit(_answers.Dequeue());
}

Promise<bool> FallingUnitsController::RunUnit() {
    co_await Timeline::Delay(_runDelay);
    co_await _spawner->RunRandomUnit();
    const RoundAnswerPtr next = _answers.Dequeue();
    const FallingUnitCaughtBusEvent outcome = co_await _eventBus->WaitEvent<FallingUnitCaughtBusEvent>(Object());
    CountAttempt(outcome.caught);
    // After StartGame every point is busy, so the one just vacated is the only free one and takes
    // the new unit.
    co_await _spawner->SpawnUnit(next);
    co_return outcome.caught;
}

// With the default limit of 3, two misses in a row send nothing, and the third sends MistakeArgs
// and restarts the count. A catch also sets it back to 0.
void FallingUnitsController::CountAttempt(bool caught) {
    if (caught) {
        _eventBus->Send(SuccessArgs());
        _mistakes = 0;
    } else if (++_mistakes >= _mistakesForHint) {
        _eventBus->Send(MistakeArgs());
        _mistakes = 0;
    }
}

} // namespace Ruridid
