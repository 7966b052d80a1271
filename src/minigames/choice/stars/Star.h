#pragma once

#include "core/util/Range.h"
#include "engine/input/Pointer.h"
#include "minigames/choice/stars/Hat.h"
#include "minigames/choice/stars/StarMove.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/rounds/RoundAnswers.h"
#include "shell/assets/Factories.h"

namespace Ruridid {
class BoolAnimator;
class Collider;
class SortingGroup;
} // namespace Ruridid

namespace Ruridid::Minigames::Stars {

class StarClick;

/// Gives each star a drawing order of its own.
class StarSortIndexService {
public:
    int Dequeue() { return _index++; }

private:
    int _index = 0;
};

struct StarInitArgs {
    StarPath& path;
    StarSortIndexService& sortIndexService;
    RoundAnswerPtr answer;
    Hat& hat;
};

struct StarClickArgs {
    StarClick& sender;
};

/// Reports a touch as soon as the finger lands.
class StarClick : public Component, public IPointerDownHandler {
public:
    using StarClickDelegate = Event<const StarClickArgs&>;

    void OnPointerDown(const PointerEvent&) override { click(StarClickArgs{*this}); }

    StarClickDelegate click;

    BOOST_DESCRIBE_CLASS(StarClick, (Component), (), (), ())
};

/// A pooled star that flies by with an answer. Touched, a right one jumps into the hat and a wrong one hurries off.
/// Its template's sorting order must be -1, which stands for none given yet.
class Star : public Component, public IFactoryInit<StarInitArgs>, public IReturnToPoolCallback<Star> {
public:
    void Init(const StarInitArgs& args) override;
    bool IsCorrect() const { return _isCorrect; }

private:
    void OnCreate() override;
    void OnClick();
    void OnStartHint();
    void OnFinishHint();
    Promise<> Run();
    Promise<> Success();
    Promise<> Fail();

    Ref<ContentUnitChildViews> _contentViews;
    RangeFloat _velocity{5, 6};
    Ref<SortingGroup> _sortingGroup;
    Ref<StarMove> _starMove;
    Ref<StarClick> _starClick;
    Ref<BoolAnimator> _visibleAnimator;
    Ref<Collider> _collider;
    Ref<Particles> _correctFx, _mistakeFx;
    Ref<AudioConfig> _correctAudio;
    /// How long a star that has left stays out of the pool.
    float _returnTimeout = 0;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<TovuAudio> _tovuAudio;

    Ref<Hat> _hat;
    float _currentVelocity = 0;
    bool _isCorrect = false;

    BOOST_DESCRIBE_CLASS(Star, (Component), (), (),
                         (_contentViews, _velocity, _sortingGroup, _starMove, _starClick, _visibleAnimator, _collider,
                          _correctFx, _mistakeFx, _correctAudio, _returnTimeout, _eventBus, _tovuAudio))
};

class StarFactory : public PrefabPoolFactoryBehaviour<StarInitArgs, Star> {
    BOOST_DESCRIBE_CLASS(StarFactory, (PrefabPoolFactoryBehaviour), (), (), ())
};

/// Sends stars from the StarFactory beside it along the paths below it, taking those in one shuffled order.
class StarSpawner : public Component {
public:
    /// Goes round the answers without end, from a random one on. Throws ArgumentError when there are none.
    void RunSpawnCycle(std::vector<RoundAnswerPtr> answers, Hat& hat);
    /// Stars that are on their way go on.
    void Stop();

private:
    void Validate() override;
    void OnCreate() override;
    Promise<> SpawnCycle();

    RangeFloat _spawnTimeout{0.5f, 1};
    RingQueue<Ref<StarPath>> _pathQueue;
    StarSortIndexService _sortIndexService;
    std::vector<RoundAnswerPtr> _answers;
    Ref<Hat> _hat;

    BOOST_DESCRIBE_CLASS(StarSpawner, (Component), (), (), (_spawnTimeout))
};

} // namespace Ruridid::Minigames::Stars
