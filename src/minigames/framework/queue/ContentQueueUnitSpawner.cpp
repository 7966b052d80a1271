/*
 * Moves pooled units through spawn points with two endless promises. One takes answers from a ring
 * and places them on free points, the other takes the oldest waiting unit and sets it off, and the
 * `_units` deque links them. Once set off, a unit runs its life cycle on its own object.
 */
#include "minigames/framework/queue/ContentQueueUnitSpawner.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "minigames/framework/units/ContentUnitChildViews.h"

namespace Ruridid {

void ContentQueueUnitSpawnPoint::SetBusy(bool value) {
    // Set before the event is raised, so listeners that read `isBusy` see the new value.
    isBusy = value;
    (value ? becomeBusy : becomeFree)();
}

void ContentQueueUnit::Validate() {
    Object().Get<ContentUnitChildViews>();
}

void ContentQueueUnit::Init(const ContentQueueUnitInitArgs& args) {
    Object().Get<ContentUnitChildViews>().SetContentUnit(args.answer->GetUnit());
    // The arguments go in before Show, which needs the spawn point they carry.
    _lifeCycle->SetArgs(args);
    _lifeCycle->Show();
}

void ContentQueueUnit::Run() {
    RunPromise(Object(), Bind(this, &ContentQueueUnit::RunLifeCycle));
}

Promise<> ContentQueueUnit::RunLifeCycle() {
    if (co_await _lifeCycle->Run() == ContentUnitLifeStatus::Dead)
        returnToPool(*this);
}

void ContentQueueUnitSpawner::RunSpawnCycle(std::vector<RoundAnswerPtr> answers) {
    // Checked before the promise starts, so the caller gets the error. An empty list would also
    // give SpawnCycleAsync a range from 0 to -1.
    if (answers.empty())
        throw ArgumentError(Describe() + " was given no answers");
    RunPromise(Object(), Bind(this, &ContentQueueUnitSpawner::SpawnCycleAsync), std::move(answers));
}

void ContentQueueUnitSpawner::RunCycle() {
    RunPromise(Object(), Bind(this, &ContentQueueUnitSpawner::RunCycleAsync));
}

void ContentQueueUnitSpawner::Stop() {
    CancelAllPromises(Object());
}

Ref<ContentQueueUnitSpawnPoint> ContentQueueUnitSpawner::ChooseSpawnPoint() const {
    return GetRandom(_spawnPoints | std::views::filter([](const auto& point) { return !point->isBusy; }));
}

void ContentQueueUnitSpawner::TrySpawnContentUnit(RoundAnswerPtr answer, ContentQueueUnitSpawnPoint& spawnPoint,
                                                  bool allowSound) {
    auto& factory = Object().Get<ContentQueueUnitFactory>();
    _units.emplace_back(factory.Instantiate({std::move(answer), spawnPoint, _endPoint, allowSound}));
}

void ContentQueueUnitSpawner::SpawnUnit(bool allowSound) {
    // The answer is dequeued only once a point is found, so busy points delay an answer but do not
    // skip it.
    if (const auto point = ChooseSpawnPoint())
        TrySpawnContentUnit(_answers.Dequeue(), *point, allowSound);
}

Promise<> ContentQueueUnitSpawner::SpawnCycleAsync(std::vector<RoundAnswerPtr> answers) {
    _answers = RingQueue(std::move(answers));
    _answers.SetIndex(RangeInteger{0, _answers.Count() - 1}.Random());
    // With the defaults this phase lasts about 6 × 0.1 = 0.6, even if some turns find no free
    // point.
    for (int i = 0; i < _reserveCount; ++i) {
        SpawnUnit(false);
        co_await Timeline::Delay(_reserveDelay);
    }
    while (true) {
        SpawnUnit(true);
        co_await Timeline::Delay(_spawnDelay.Random());
    }
}

Promise<> ContentQueueUnitSpawner::RunCycleAsync() {
    while (true) {
        if (!_units.empty()) {
            const Ref<ContentQueueUnit> oldest = _units.front();
            _units.pop_front();
            oldest->Run();
            co_await Timeline::Delay(_runDelay.Random());
        }
        // Both waits follow a unit that was set off, so by default units leave 1 to 2 apart. With
        // an empty queue this wait alone keeps the loop from spinning.
        co_await Timeline::Delay(_spawnDelay.Random());
    }
}

} // namespace Ruridid
