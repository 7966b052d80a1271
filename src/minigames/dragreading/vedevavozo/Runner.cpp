/*
 * Runs the stretch between rounds in which the shark dodges obstacles. RunnerController.Init
 * activates the scroller, resets its counts and sets the world moving; the world's movement then
 * drives spawning, carrying and retiring obstacles. Touches become lane numbers and go on to the
 * line controller, while collisions slow the world for a while. WaitRunner ends when the run's
 * full number of obstacles has passed.
 */
#include "minigames/dragreading/vedevavozo/Runner.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/base/Format.h"
#include "minigames/dragreading/vedevavozo/Sea.h"

namespace Ruridid::Minigames::VedevaVozo {

namespace {

constexpr float kKillDelay = 1;
constexpr float kRecoveryDelay = 0.5f;

void MoveLeft(SceneObject& object, float deltaX) {
    Vec3 position = object.Position();
    position.x -= deltaX;
    position.z = 0;
    object.SetPosition(position);
}

} // namespace

void ObstacleController::Init(const ObstacleInitArgs& args) {
    // A pooled obstacle returns with its last use's state, so the animation, position and hit mark
    // are all set anew.
    _resurrectTriggerAnimator->Run();
    Object().SetPosition(Vec3(args.spawnPos, 0));
    _isHit = false;
}

void ObstacleController::Hit() {
    _isHit = true;
    _obstacleTriggerAnimator->Run();
}

void ObstacleController::Kill() {
    RunPromise(Object(), Bind(this, &ObstacleController::KillAfterDelay));
}

Promise<> ObstacleController::KillAfterDelay() {
    // The delay runs before the callback, so the pool can't hand the obstacle out again during it.
    co_await Timeline::Delay(kKillDelay);
    returnToPool(*this);
}

int RunnerInputController::CalculateLineIndex(const PointerEvent& event) const {
    if (!event.hit)
        return -1;
    const Vec2 point(event.hit.worldPosition);
    for (size_t i = 0; i < _rects.size(); ++i)
        if (_rects[i].Contains(point))
            return int(i);
    return -1;
}

void RunnerInputController::Report(const PointerEvent& event) {
    // A drag outside the lanes reports nothing, so the last lane chosen stands.
    if (const int lane = CalculateLineIndex(event); lane >= 0)
        lineInput(lane);
}

void ObstacleScroller::OnCreate() {
    // Without a factory the queue would have nothing to give at the first spawn.
    if (_obstacleFactories.empty())
        throw ContentError(Format("{0} has no obstacles", Describe()));
    std::vector<ObstaclePrefabPoolFactory*> factories;
    for (const auto& factory : _obstacleFactories)
        factories.push_back(factory.Get());
    _poolRandomQueue = RandomQueue<ObstaclePrefabPoolFactory*>(factories);
    _lineRandomQueue = RandomQueue<int>(std::vector{0, 1, 2});
}

void ObstacleScroller::OnEnable() {
    _scrollController->updatePosition += Bind(this, &ObstacleScroller::OnUpdatePosition);
}

void ObstacleScroller::OnDisable() {
    _scrollController->updatePosition -= Bind(this, &ObstacleScroller::OnUpdatePosition);
}

void ObstacleScroller::Init() {
    // The obstacle lists are kept, so those that passed in an earlier run are still carried on and
    // returned to their pools.
    _passedObstacleCount = 0;
    _spawnedObstacleCount = 0;
    _distance = 0;
    // The first obstacle comes after one unit of travel; later gaps are drawn from the range, 4 to
    // 7 by default.
    _nextSpawnDistance = 1;
}

Promise<> ObstacleScroller::WaitAllObstaclesPassed() {
    // Counts obstacles past the shark, not those returned to the pool, so the wait can end while
    // the last ones are still drifting off.
    while (_passedObstacleCount < _obstacleCount)
        co_await Promise<>::Yield();
}

void ObstacleScroller::OnUpdatePosition(float deltaX) {
    _distance += deltaX;
    // Distance is counted from the last spawn, and one update spawns at most one obstacle, however
    // far the world moved.
    if (_distance >= _nextSpawnDistance && _spawnedObstacleCount < _obstacleCount) {
        ObstaclePrefabPoolFactory* factory = _poolRandomQueue.Dequeue();
        const int lane = _lineRandomQueue.Dequeue();
        ObstacleController& obstacle = factory->Instantiate({{_spawnPos, _lineController->GetLinePosY(lane)}});
        _obstaclesSpawned.emplace_back(&obstacle);
        _nextSpawnDistance = _distanceRange.Random();
        _distance = 0;
        ++_spawnedObstacleCount;
    }
    for (auto it = _obstaclesSpawned.begin(); it != _obstaclesSpawned.end();) {
        MoveLeft((*it)->Object(), deltaX);
        if ((*it)->Object().Position().x < _passPos) {
            _obstaclesPassed.push_back(*it);
            ++_passedObstacleCount;
            // Erasing yields the next element, so the iterator advances only in the other branch.
            it = _obstaclesSpawned.erase(it);
        } else {
            ++it;
        }
    }
    // Those that passed just now are moved a second time in this frame, as they always have been.
    for (auto it = _obstaclesPassed.begin(); it != _obstaclesPassed.end();) {
        MoveLeft((*it)->Object(), deltaX);
        if ((*it)->Object().Position().x < _killPos) {
            (*it)->Kill();
            // Kill finishes a second later; leaving the list now keeps the obstacle still and
            // keeps Kill from being called on it again.
            it = _obstaclesPassed.erase(it);
        } else {
            ++it;
        }
    }
}

void RunnerController::OnCreate() {
    // While inactive the scroller doesn't follow the world's movement, so nothing spawns before
    // Init.
    _obstacleScroller->Object().SetActive(false);
}

void RunnerController::OnEnable() {
    _runnerInputController->lineInput += Bind(this, &RunnerController::OnLineInput);
    _shark->obstacleCollision += Bind(this, &RunnerController::OnObstacleCollision);
}

void RunnerController::OnDisable() {
    _runnerInputController->lineInput -= Bind(this, &RunnerController::OnLineInput);
    _shark->obstacleCollision -= Bind(this, &RunnerController::OnObstacleCollision);
    // A recovery still waiting would speed the world up again while the next group of bubbles stops.
    CancelPromise(Object(), Bind(this, &RunnerController::ResetVelocity));
}

void RunnerController::Init() {
    _obstacleScroller->Object().SetActive(true);
    _obstacleScroller->Init();
    _scrollController->SetTargetVelocity(_velocity);
}

Promise<> RunnerController::WaitRunner() {
    co_await _obstacleScroller->WaitAllObstaclesPassed();
}

void RunnerController::OnLineInput(int lineIdx) {
    _lineController->SetTargetLine(lineIdx);
}

void RunnerController::OnObstacleCollision(ObstacleController& obstacle) {
    // The bump turns the shark, and its collider, ahead of its middle, can swing out of the obstacle and back in:
    // an obstacle is bumped once on its way past.
    if (obstacle.IsHit())
        return;
    // Marks the obstacle first, so that a repeated touch returns above without another slowdown.
    obstacle.Hit();
    _shark->Hit();
    _scrollController->SetTargetVelocity(_hitVelocity, _hitDecceleration);
    RunPromise(Object(), Bind(this, &RunnerController::ResetVelocity));
}

Promise<> RunnerController::ResetVelocity() {
    // With the defaults, the speed climbs from 2 back to 6 at 2 a second after this half second,
    // so full speed is back about 2.5 seconds after the bump.
    co_await Timeline::Delay(kRecoveryDelay);
    _scrollController->SetTargetVelocity(_velocity, _hitAcceleration);
}

int RunnerController::GetFreeLineIndex() const {
    return _lineController->GetFreeLineIndex();
}

} // namespace Ruridid::Minigames::VedevaVozo
