#pragma once

#include "core/util/Collections.h"
#include "core/util/Range.h"
#include "minigames/framework/rounds/RoundAnswers.h"
#include "shell/assets/Factories.h"

namespace Ruridid {

/// A place where a unit waits for its turn. The unit's life cycle marks it busy and free.
class ContentQueueUnitSpawnPoint : public Component {
public:
    /// Raises its event even when nothing changes.
    void SetBusy(bool value);

    bool isBusy = false;
    Event<> becomeBusy, becomeFree;

    BOOST_DESCRIBE_CLASS(ContentQueueUnitSpawnPoint, (Component), (), (), ())
};

struct ContentQueueUnitInitArgs {
    RoundAnswerPtr answer;
    Ref<ContentQueueUnitSpawnPoint> spawnPoint;
    Ref<SceneObject> endPoint;
    /// Whether the unit may be heard appearing.
    bool allowSound = false;
};

/// A unit that ends alive stays where its life left it; a dead one goes back to the pool.
enum class ContentUnitLifeStatus { None, Alive, Dead };

/// What a queued unit does, from its appearance to its end.
class ContentUnitLifeCycle : public Component {
public:
    void SetArgs(const ContentQueueUnitInitArgs& value) { args = value; }
    /// Puts the unit on stage at its spawn point.
    virtual void Show() = 0;
    /// Everything after the unit's turn has come.
    virtual Promise<ContentUnitLifeStatus> Run() = 0;

    ContentQueueUnitInitArgs args;
};

/// A pooled answer of a content queue, shown by the ContentUnitChildViews beside it.
class ContentQueueUnit : public Component,
                         public IFactoryInit<ContentQueueUnitInitArgs>,
                         public IReturnToPoolCallback<ContentQueueUnit> {
public:
    void Init(const ContentQueueUnitInitArgs& args) override;
    /// Sets the unit off.
    void Run();

private:
    void Validate() override;
    Promise<> RunLifeCycle();

    Ref<ContentUnitLifeCycle> _lifeCycle;

    BOOST_DESCRIBE_CLASS(ContentQueueUnit, (Component), (), (), (_lifeCycle))
};

class ContentQueueUnitFactory : public PrefabPoolFactoryBehaviour<ContentQueueUnitInitArgs, ContentQueueUnit> {
    BOOST_DESCRIBE_CLASS(ContentQueueUnitFactory, (PrefabPoolFactoryBehaviour), (), (), ())
};

/// Keeps the spawn points filled from a stream of answers, and sets the waiting units off, oldest first. It needs an
/// object of its own, with a ContentQueueUnitFactory.
class ContentQueueUnitSpawner : public Component {
public:
    /// Goes round the answers without end, from a random one on. Throws ArgumentError when there are none.
    void RunSpawnCycle(std::vector<RoundAnswerPtr> answers);
    void RunCycle();
    /// Ends both cycles. Units that are on their way go on, and the others stay.
    void Stop();

    /// A random free point; empty when all are busy.
    Ref<ContentQueueUnitSpawnPoint> ChooseSpawnPoint() const;
    void TrySpawnContentUnit(RoundAnswerPtr answer, ContentQueueUnitSpawnPoint& spawnPoint, bool allowSound);

private:
    void Validate() override { Object().Get<ContentQueueUnitFactory>(); }
    Promise<> SpawnCycleAsync(std::vector<RoundAnswerPtr> answers);
    Promise<> RunCycleAsync();
    void SpawnUnit(bool allowSound);

    /// So many units are spawned at the start, quickly and silently.
    int _reserveCount = 6;
    float _reserveDelay = 0.1f;
    RangeFloat _spawnDelay{0.5f, 1}, _runDelay{0.5f, 1};
    std::vector<Ref<ContentQueueUnitSpawnPoint>> _spawnPoints;
    Ref<SceneObject> _endPoint;

    RingQueue<RoundAnswerPtr> _answers;
    std::deque<Ref<ContentQueueUnit>> _units;

    BOOST_DESCRIBE_CLASS(ContentQueueUnitSpawner, (Component), (), (),
                         (_reserveCount, _reserveDelay, _spawnDelay, _runDelay, _spawnPoints, _endPoint))
};

} // namespace Ruridid
