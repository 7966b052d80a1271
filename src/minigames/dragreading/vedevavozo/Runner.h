#pragma once

#include "core/async/Promise.h"
#include "core/util/Collections.h"
#include "core/util/Range.h"
#include "engine/input/Pointer.h"
#include "shell/assets/Factories.h"

namespace Ruridid {
class TriggerAnimator;
}

namespace Ruridid::Minigames::VedevaVozo {

class LineController;
class ScrollController;
class SharkController;

struct ObstacleInitArgs {
    /// In world units.
    Vec2 spawnPos;
};

/// A lane's area of the screen, in world units.
struct LaneRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};
BOOST_DESCRIBE_STRUCT(LaneRect, (), (x, y, width, height))

/// Something in the shark's way between two rounds. It is pooled: Init starts it afresh.
class ObstacleController : public Component,
                           public IFactoryInit<ObstacleInitArgs>,
                           public IReturnToPoolCallback<ObstacleController> {
public:
    void Init(const ObstacleInitArgs& args) override;
    void Hit();
    /// Whether it has been bumped since it came in.
    bool IsHit() const { return _isHit; }
    /// Goes back to its pool a second later, and stays where it is until then.
    void Kill();
    Promise<> KillAfterDelay();

private:
    Ref<TriggerAnimator> _obstacleTriggerAnimator, _resurrectTriggerAnimator;
    bool _isHit = false;

    BOOST_DESCRIBE_CLASS(ObstacleController, (Component), (), (), (_obstacleTriggerAnimator, _resurrectTriggerAnimator))
};

class ObstaclePrefabPoolFactory : public PrefabPoolFactoryBehaviour<ObstacleInitArgs, ObstacleController> {
    BOOST_DESCRIBE_CLASS(ObstaclePrefabPoolFactory, (PrefabPoolFactoryBehaviour), (), (), ())
};

/// Turns a touch of the play area into the lane under it.
class RunnerInputController : public Component, public IPointerDownHandler, public IDragHandler {
public:
    /// The lane whose rectangle holds the point that the pointer hits, or -1.
    int CalculateLineIndex(const PointerEvent& event) const;
    void OnPointerDown(const PointerEvent& event) override { Report(event); }
    void OnDrag(const PointerEvent& event) override { Report(event); }

    Event<int> lineInput;

private:
    void Report(const PointerEvent& event);

    /// Lane i's is the i-th.
    std::vector<LaneRect> _rects;

    BOOST_DESCRIBE_CLASS(RunnerInputController, (Component), (), (), (_rects))
};

/// Sends a run's obstacles in on random lanes, carries them with the world, and counts those that have gone by.
class ObstacleScroller : public Component {
public:
    void Init();
    Promise<> WaitAllObstaclesPassed();
    void OnUpdatePosition(float deltaX);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ScrollController> _scrollController;
    RangeFloat _distanceRange{4, 7};
    Ref<LineController> _lineController;
    std::vector<Ref<ObstaclePrefabPoolFactory>> _obstacleFactories;
    float _spawnPos = 25;
    float _passPos = -12;
    float _killPos = -25;
    int _obstacleCount = 5;
    int _passedObstacleCount = 0, _spawnedObstacleCount = 0;
    float _distance = 0;
    float _nextSpawnDistance = 1;
    RandomQueue<ObstaclePrefabPoolFactory*> _poolRandomQueue;
    RandomQueue<int> _lineRandomQueue;
    std::vector<Ref<ObstacleController>> _obstaclesSpawned, _obstaclesPassed;

    BOOST_DESCRIBE_CLASS(ObstacleScroller, (Component), (), (),
                         (_scrollController, _distanceRange, _lineController, _obstacleFactories, _spawnPos, _passPos,
                          _killPos, _obstacleCount))
};

/// The runner phase between two rounds: the child steers the shark past the obstacles; a bump slows the world down.
class RunnerController : public Component {
public:
    void Init();
    Promise<> WaitRunner();
    void OnLineInput(int lineIdx);
    void OnObstacleCollision(ObstacleController& obstacle);
    Promise<> ResetVelocity();
    int GetFreeLineIndex() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<RunnerInputController> _runnerInputController;
    Ref<ScrollController> _scrollController;
    Ref<ObstacleScroller> _obstacleScroller;
    Ref<LineController> _lineController;
    Ref<SharkController> _shark;
    float _velocity = 6;
    float _hitVelocity = 2;
    float _hitDecceleration = 16;
    float _hitAcceleration = 2;

    BOOST_DESCRIBE_CLASS(RunnerController, (Component), (), (),
                         (_runnerInputController, _scrollController, _obstacleScroller, _lineController, _shark,
                          _velocity, _hitVelocity, _hitDecceleration, _hitAcceleration))
};

} // namespace Ruridid::Minigames::VedevaVozo
