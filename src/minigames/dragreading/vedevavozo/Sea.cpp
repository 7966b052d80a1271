/*
 * Moves the world past the shark and the shark between lanes. ScrollController changes one shared
 * speed a frame at a time, hands it to the scrolling layers, and publishes the distance travelled,
 * which carries the bubbles and obstacles. LineController eases its target's height and tilt
 * toward a lane, and SharkController turns physics contacts into bubble or obstacle events. The
 * async speed changes finish only through OnUpdate, which clears the flag they wait on.
 */
#include "minigames/dragreading/vedevavozo/Sea.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "engine/scene/App.h"
#include "imaging/sprites/BackgroundScroll.h"
#include "imaging/sprites/SpriteScroll.h"
#include "minigames/dragreading/vedevavozo/Bubbles.h"
#include "minigames/dragreading/vedevavozo/Runner.h"

namespace Ruridid::Minigames::VedevaVozo {

namespace {

constexpr float kTilt = 15;
/// World units a second.
constexpr float kArrived = 1e-3f;

/// One step of an exponential approach, arriving when close.
float Approach(float value, float target, float k, float dt) {
    // From 0 toward 10 with k 5 and dt 0.1, the steps give 5, then 7.5. The clamp keeps a long
    // frame from overshooting.
    const float next = value + (target - value) * std::clamp(k * dt, 0.f, 1.f);
    return std::abs(target - next) < 0.001f ? target : next;
}

} // namespace

void ScrollController::OnUpdate() {
    const float dt = Time::Delta();
    if (_changingVelocity) {
        const float v = _currentVelocity + dt * _acceleration;
        _currentVelocity = v;
        // The sign tells which side lies beyond the target: speeding up from 0 to 6, a step to
        // 6.05 is cut back to 6.
        if ((_acceleration > 0 && v > _targetVelocity) || (_acceleration < 0 && v < _targetVelocity)) {
            _currentVelocity = _targetVelocity;
            _acceleration = 0;
            _changingVelocity = false;
        } else if (std::abs(v - _targetVelocity) < kArrived) {
            // Next to the target a tiny acceleration adds nothing to a float, and the change would never end.
            _currentVelocity = _targetVelocity;
            _acceleration = 0;
            _changingVelocity = false;
        }
    }
    _nearScroll->SetWorldVelocity(_currentVelocity);
    _sandScroll->SetWorldVelocity(_currentVelocity);
    _farScroll->SetWorldVelocity(_currentVelocity);
    // Sent as a distance, not a speed: at 6 units a second, a frame of 0.02 seconds sends 0.12.
    updatePosition(dt * _currentVelocity);
}

void ScrollController::SetTargetVelocity(float tgtVel, float accel) {
    _targetVelocity = tgtVel;
    _acceleration = accel;
    _changingVelocity = true;
}

Promise<> ScrollController::AccelerateAsync() {
    // An acceleration equal to the gap closes it in about a second, whatever the speed. With no
    // gap it is zero, and the next update ends the change by the closeness test.
    SetTargetVelocity(_defaultVelocity, _defaultVelocity - _currentVelocity);
    co_await WaitVelocity();
}

Promise<> ScrollController::DecelerateAsync() {
    SetTargetVelocity(0, -_currentVelocity);
    co_await WaitVelocity();
}

Promise<> ScrollController::WaitVelocity() {
    // There is one flag for all callers, so a new target set meanwhile makes earlier waiters wait
    // for that one too.
    while (_changingVelocity)
        co_await Promise<>::Yield();
}

void ScrollController::Accelerate() {
    RunPromise(Object(), Bind(this, &ScrollController::AccelerateAsync));
}

void LineController::OnCreate() {
    // Both start at the present height, so nothing slides before a lane is chosen.
    _positionY = _targetY = _targetTransform->Position().y;
}

void LineController::SetTargetLine(int targetLine) {
    _lastIndex = targetLine;
    _targetY = GetLinePosY(targetLine);
}

Promise<> LineController::MoveToLineAsync(int targetLine) {
    SetTargetLine(targetLine);
    // Returns without waiting for the arrival; the updates that follow do the moving.
    return {};
}

void LineController::OnUpdate() {
    const float dt = Time::Delta();
    _positionY = Approach(_positionY, _targetY, _positionK, dt);
    Vec3 position = _targetTransform->Position();
    position.y = _positionY;
    _targetTransform->SetPosition(position);
    // Positive above the target. At height 4 with target 0 the tilt aims for -15 degrees, nose
    // down for a shark facing right, and within one unit it levels out.
    _moveDirection = _positionY - _targetY;
    const float tilt = std::abs(_moveDirection) < 1 ? 0 : _moveDirection < 0 ? kTilt : -kTilt;
    _rotation = Approach(_rotation, tilt, _rotationK, dt);
    _targetTransform->SetRotation(glm::angleAxis(glm::radians(_rotation), Vec3(0, 0, 1)));
}

void SharkController::Hit() {
    _hitTriggerAnimator->Run();
}

void SharkController::EatCorrect() {
    _eatCorrectTriggerAnimator->Run();
}

void SharkController::EatWrong() {
    _eatWrongTriggerAnimator->Run();
}

void SharkController::OnCollisionEnter(Collider& other) {
    if (auto* bubble = other.Object().Find<BubbleWordController>()) {
        // Recorded before the event goes out, so a listener that asks IsTouching gets true.
        _touching.emplace_back(bubble);
        bubbleCollision(*bubble);
    } else if (auto* obstacle = other.Object().Find<ObstacleController>())
        obstacleCollision(*obstacle);
}

void SharkController::OnCollisionExit(Collider& other) {
    if (auto* bubble = other.Object().Find<BubbleWordController>())
        std::erase(_touching, Ref(bubble));
}

bool SharkController::IsTouching(const BubbleWordController& bubble) const {
    return std::ranges::any_of(_touching, [&](const auto& touching) { return touching.Get() == &bubble; });
}

} // namespace Ruridid::Minigames::VedevaVozo
