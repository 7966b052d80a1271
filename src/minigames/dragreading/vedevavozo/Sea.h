#pragma once

#include "core/async/Promise.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class BackgroundHorizontalScroll;
class SpriteUVScrollX;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::VedevaVozo {

class BubbleWordController;
class ObstacleController;

/// Moves the world to the left under the shark, at a speed that changes with a steady acceleration.
class ScrollController : public Component {
public:
    /// Speeds up to the usual speed within a second, from any speed.
    Promise<> AccelerateAsync();
    /// Stops within a second.
    Promise<> DecelerateAsync();
    /// Starts AccelerateAsync in the place of one that is running.
    void Accelerate();
    /// An acceleration of the wrong sign for the target reaches it in the next frame.
    void SetTargetVelocity(float tgtVel, float accel);
    float TargetVelocity() const { return _targetVelocity; }
    /// Changes to the speed with the usual acceleration.
    void SetTargetVelocity(float tgtVel) { SetTargetVelocity(tgtVel, _defaultAcceleration); }
    float CurrentVelocity() const { return _currentVelocity; }

    /// The distance that the world moves to the left in this frame.
    Event<float> updatePosition;

private:
    void OnUpdate() override;
    Promise<> WaitVelocity();

    Ref<BackgroundHorizontalScroll> _farScroll, _nearScroll;
    Ref<SpriteUVScrollX> _sandScroll;
    float _defaultVelocity = 6;
    float _defaultAcceleration = 8;
    float _currentVelocity = 0, _acceleration = 0, _targetVelocity = 0;
    bool _changingVelocity = false;

    BOOST_DESCRIBE_CLASS(ScrollController, (Component), (), (),
                         (_farScroll, _nearScroll, _sandScroll, _defaultVelocity, _defaultAcceleration))
};

/// Glides the shark to one of three lanes, tilting it while it is on its way.
class LineController : public Component {
public:
    /// Lane 0 is the top one.
    float GetLinePosY(int line) const { return _lineOffsetY + _lineDistY * float(1 - line); }
    void SetTargetLine(int targetLine);
    /// Sets the lane and completes at once; the shark glides there by itself.
    Promise<> MoveToLineAsync(int targetLine);
    /// A lane other than the one asked for last: the middle one, or from the middle the bottom one.
    int GetFreeLineIndex() const { return _lastIndex == 0 || _lastIndex == 2 ? 1 : 2; }
    int LastIndex() const { return _lastIndex; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    float _lineOffsetY = -1;
    float _lineDistY = 4;
    Ref<SceneObject> _targetTransform;
    /// How fast the height and the tilt follow their targets.
    float _positionK = 5, _rotationK = 10;
    float _positionY = 0, _targetY = 0, _rotation = 0;
    float _moveDirection = 0;
    int _lastIndex = 0;

    BOOST_DESCRIBE_CLASS(LineController, (Component), (), (),
                         (_lineOffsetY, _lineDistY, _targetTransform, _positionK, _rotationK))
};

/// The shark: it bites, gulps and bumps, and tells what it has run into.
class SharkController : public Component, public ICollisionHandler {
public:
    void Hit();
    void EatCorrect();
    void EatWrong();
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionExit(Collider& other) override;
    /// Whether the bubble has touched the shark and not yet left it.
    bool IsTouching(const BubbleWordController& bubble) const;

    Event<BubbleWordController&> bubbleCollision;
    Event<ObstacleController&> obstacleCollision;

private:
    Ref<TriggerAnimator> _hitTriggerAnimator, _eatCorrectTriggerAnimator, _eatWrongTriggerAnimator;
    std::vector<Ref<BubbleWordController>> _touching;

    BOOST_DESCRIBE_CLASS(SharkController, (Component), (), (),
                         (_hitTriggerAnimator, _eatCorrectTriggerAnimator, _eatWrongTriggerAnimator))
};

} // namespace Ruridid::Minigames::VedevaVozo
