#pragma once

#include "core/async/Promise.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "kit/movers/LerpEntry.h"
#include "minigames/building/radizaziza/RadizazizaEvents.h"
#include "minigames/building/radizaziza/ScrollListener.h"
#include "minigames/framework/MinigameEvents.h"

#include <set>

namespace Ruridid {
class Animator;
class Camera;
class IContentUnit;
} // namespace Ruridid

namespace Ruridid::Minigames::Radizaziza {

class FoodCollider;
class SnakeTrail;
class UISnakeTaskTextController;

/// Turns a picture to a heading, and keeps its letter upright.
class SnakeDirection : public Component {
public:
    /// A heading shorter than 0.0001 leaves it as it was.
    void SetDirection(Vec2 direction);
    void SetTextFlip();

    bool Flip = false;

private:
    Ref<SceneObject> _textTransform;

    BOOST_DESCRIBE_CLASS(SnakeDirection, (Component), (), (), (_textTransform))
};

/// Turns the head to face the way it goes.
class SnakeLookAt : public Component, public IScrollListener {
public:
    void UpdateScroll(Vec2 offset, float dt) override;

private:
    void OnCreate() override { _direction = Object().Get<SnakeDirection>(); }

    Ref<SnakeDirection> _direction;

    BOOST_DESCRIBE_CLASS(SnakeLookAt, (Component), (), (), ())
};

/// Follows one finger over the play area, and says where it is in the world.
class SnakeInputController : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IDragHandler {
public:
    Vec2 Raycast(Vec2 screenPosition) const;
    bool IsTracking() const { return _pointerId.has_value(); }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    /// Also comes, cancelled, when the window loses the focus.
    void OnPointerUp(const PointerEvent& e) override;

private:
    Inject<Camera> _worldCamera;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    std::optional<int> _pointerId;

    BOOST_DESCRIBE_CLASS(SnakeInputController, (Component), (), (), (_worldCamera, _eventBus))
};

class RadizazizaScrollController;

/// Steers the snake towards the finger, within an angle either side of straight right.
class RadizazizaScrollInputListener : public Component {
public:
    bool IsActive = true;
    /// Stops asking for speed, whether active or not.
    void ForceStop();
    Vec2 LimitDirection(Vec2 direction) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SnakeInputEventListener(const BusEvents::SnakeInputEvent& e);
    void SnakeStopInputEventListener(const BusEvents::SnakeStopInputEvent& e);

    bool _useAngleLimit = true;
    float _angleLimit = 60;
    float _snakeVelocity = 1;
    Ref<SceneObject> _snakeHeadPosition;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Ref<RadizazizaScrollController> _scrollController;

    BOOST_DESCRIBE_CLASS(RadizazizaScrollInputListener, (Component), (), (),
                         (_useAngleLimit, _angleLimit, _snakeVelocity, _snakeHeadPosition, _eventBus))
};

/// Moves the world under the snake: each frame it eases the heading and the speed, and hands the movement to every
/// listener on and below its object, in hierarchy order.
class RadizazizaScrollController : public Component {
public:
    RadizazizaScrollController();

    Vec2 Direction() const;
    void SetDirection(Vec2 direction);
    void QueryVelocity(float value) { _inputVelocity = value; }
    Promise<> ScaleVelocity(float velocityScale, float duration);
    float VelocityScale() const { return _velocityScale; }
    float Speed() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void SnakeStunEventListener(const BusEvents::SnakeStunEvent& e);

    float _lerpDirectionK = 20;
    float _lerpVelocityK = 5;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    std::vector<IScrollListener*> _scrollListeners;
    std::shared_ptr<LerpConfig> _directionConfig, _velocityConfig;
    std::optional<LerpEntry<Vec2>> _lerpDirection;
    std::optional<LerpEntry<float>> _lerpVelocity;
    float _inputVelocity = 0;
    float _velocityScale = 1;

    BOOST_DESCRIBE_CLASS(RadizazizaScrollController, (Component), (), (), (_lerpDirectionK, _lerpVelocityK, _eventBus))
};

/// The head's animations: its mouth, a bite and a stun.
class SnakeAnimator : public Component {
public:
    void Eat();
    void Stun();
    void SetMouthOpen(bool value);

private:
    void OnCreate() override;

    std::string _mouthOpened = "MouthOpened";
    std::string _eatTrigger = "Eat";
    std::string _stunTrigger = "Stun";
    Ref<Animator> _animator;

    BOOST_DESCRIBE_CLASS(SnakeAnimator, (Component), (), (), (_mouthOpened, _eatTrigger, _stunTrigger))
};

/// Bites the food it touches: eats it when it is the letter wanted, spits it out otherwise.
class SnakeEatSensor : public Component, public ITriggerHandler {
public:
    std::function<bool(IContentUnit*)> CheckFood;
    Event<IContentUnit*> Eat, Spat;

    void OnTriggerEnter(Collider& other) override;

    BOOST_DESCRIBE_CLASS(SnakeEatSensor, (Component), (), (), ())
};

/// Opens the mouth while some food that can be bitten is near.
class SnakeMouthSensor : public Component, public ITriggerHandler {
public:
    Event<> Enter, Exit;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnUpdate() override;

    /// Each food once.
    std::vector<Ref<FoodCollider>> _allContacts;
    std::vector<Ref<FoodCollider>> _activeContacts, _workList;

    BOOST_DESCRIBE_CLASS(SnakeMouthSensor, (Component), (), (), ())
};

/// The head: decides each bite, grows the body and says which letter comes next.
class SnakeController : public Component {
public:
    void SetContent(std::vector<IContentUnit*> units);
    bool CheckFood(IContentUnit* foodUnit) const;
    static bool ContentUnitsEquals(const IContentUnit* unit1, const IContentUnit* unit2);
    SnakeTrail& Trail() const { return *_snakeTrail; }

private:
    void OnCreate() override;
    void EatSensorOnEat(IContentUnit* unit);
    void EatSensorOnSpat(IContentUnit* unit);
    void MouthSensorOnEnter();
    void MouthSensorOnExit();
    void SnakeTrailOnNewSegments();

    Ref<SnakeEatSensor> _eatSensor;
    Ref<SnakeMouthSensor> _mouthSensor;
    Ref<SnakeTrail> _snakeTrail;
    Ref<SnakeAnimator> _animator;
    float _stunVelocity = 0;
    float _stunDuration = 0.5f;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<UISnakeTaskTextController> _taskTextController;

    BOOST_DESCRIBE_CLASS(SnakeController, (Component), (), (),
                         (_eatSensor, _mouthSensor, _snakeTrail, _animator, _stunVelocity, _stunDuration, _eventBus,
                          _taskTextController))
};

} // namespace Ruridid::Minigames::Radizaziza
