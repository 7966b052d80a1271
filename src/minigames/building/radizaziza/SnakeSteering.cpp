/*
 * Turns a finger on the screen into the movement of the world under the snake, and the food it
 * touches into bites. SnakeInputController sends world points over the event bus,
 * RadizazizaScrollInputListener makes them a heading and a wanted speed, and
 * RadizazizaScrollController eases both and hands its scroll listeners an offset each frame. On
 * the food side, two sensors raise events that SnakeController turns into animations, bus events
 * and new body segments. The two sides meet in SnakeStunEvent: a wrong bite sends it, and the
 * scroll controller scales the speed for a time.
 */
#include "minigames/building/radizaziza/SnakeSteering.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/App.h"
#include "kit/movers/LerpClients.h"
#include "minigames/building/radizaziza/FoodField.h"
#include "minigames/building/radizaziza/RadizazizaScenario.h"
#include "minigames/building/radizaziza/SnakeBody.h"

namespace Ruridid::Minigames::Radizaziza {

using namespace BusEvents;

namespace {

constexpr float kStill = 0.0001f;

float Degrees(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

} // namespace

void SnakeDirection::SetDirection(Vec2 direction) {
    if (glm::length(direction) < kStill)
        return;
    // A flipped picture is mirrored in x and so faces left by itself, hence the angle of the
    // opposite vector. For (-1, 0) with Flip the angle is 0 and the mirror alone turns it left;
    // without Flip the angle is 180.
    const float angle = Flip ? Degrees(-direction) : Degrees(direction);
    Object().SetRotation(glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1)));
    Object().SetLocalScale(Flip ? Vec3(-1, 1, 1) : Vec3(1));
    SetTextFlip();
}

void SnakeDirection::SetTextFlip() {
    if (!_textTransform)
        return;
    _textTransform->SetRotation(Quat());
    _textTransform->SetLocalScale(Flip ? Vec3(-1, 1, 1) : Vec3(1));
}

void SnakeLookAt::UpdateScroll(Vec2 offset, float) {
    const float length = glm::length(offset);
    // Scaling to length 1 keeps slow movement above the kStill limit in SetDirection: at speed
    // 0.005 and 60 frames a second the raw offset is about 0.00008 and would be ignored. A zero
    // offset keeps the old heading.
    if (length > 0)
        _direction->SetDirection(offset / length);
}

Vec2 SnakeInputController::Raycast(Vec2 screenPosition) const {
    const Ray ray = _worldCamera->GetView().ScreenRay(screenPosition);
    // The plane z = 0, which faces the camera.
    if (std::abs(ray.direction.z) < 1e-6f)
        return Vec2(ray.origin);
    // The ray meets z = 0 at t: an origin at z = -10 with a direction z of 0.5 gives t = 20, and
    // -10 + 20 * 0.5 = 0.
    const float t = -ray.origin.z / ray.direction.z;
    return Vec2(ray.origin + ray.direction * t);
}

// The first finger down holds the control until it is lifted. OnDrag and OnPointerUp compare ids,
// and an empty _pointerId equals none.
void SnakeInputController::OnPointerDown(const PointerEvent& e) {
    if (_pointerId)
        return;
    _pointerId = e.pointerId;
    _eventBus->Send(SnakeInputEvent{Raycast(e.position)});
}

void SnakeInputController::OnDrag(const PointerEvent& e) {
    if (_pointerId == e.pointerId)
        _eventBus->Send(SnakeInputEvent{Raycast(e.position)});
}

void SnakeInputController::OnPointerUp(const PointerEvent& e) {
    if (_pointerId != e.pointerId)
        return;
    // Cleared before the event goes out, so that IsTracking is already false for whoever handles
    // it.
    _pointerId.reset();
    _eventBus->Send(SnakeStopInputEvent{Raycast(e.position)});
}

void RadizazizaScrollInputListener::OnCreate() {
    _scrollController = Object().Get<RadizazizaScrollController>();
    _eventBus->Subscribe(this, &RadizazizaScrollInputListener::SnakeInputEventListener);
    _eventBus->Subscribe(this, &RadizazizaScrollInputListener::SnakeStopInputEventListener);
}

void RadizazizaScrollInputListener::OnDestroy() {
    _eventBus->UnSubscribe(this, &RadizazizaScrollInputListener::SnakeInputEventListener);
    _eventBus->UnSubscribe(this, &RadizazizaScrollInputListener::SnakeStopInputEventListener);
}

// Only the wanted speed drops to 0 here; the eased speed follows over the next frames. Setting
// IsActive to false does not stop the snake by itself, and from then on a lifted finger is ignored
// too.
void RadizazizaScrollInputListener::ForceStop() {
    _scrollController->QueryVelocity(0);
}

Vec2 RadizazizaScrollInputListener::LimitDirection(Vec2 direction) const {
    if (!_useAngleLimit)
        return direction;
    // With a limit of 60, straight up (90 degrees) becomes 60, about (0.5, 0.87), and a finger
    // behind and below at -170 becomes -60. The result has length 1.
    const float angle = glm::radians(std::clamp(Degrees(direction), -_angleLimit, _angleLimit));
    return {std::cos(angle), std::sin(angle)};
}

void RadizazizaScrollInputListener::SnakeInputEventListener(const SnakeInputEvent& e) {
    if (!IsActive)
        return;
    const Vec2 toFinger = e.WorldPosition - Vec2(_snakeHeadPosition->Position());
    const float length = glm::length(toFinger);
    // A finger on the head gives no usable direction, so the last heading and wanted speed stay.
    if (length < kStill)
        return;
    _scrollController->SetDirection(LimitDirection(toFinger / length));
    _scrollController->QueryVelocity(_snakeVelocity);
}

void RadizazizaScrollInputListener::SnakeStopInputEventListener(const SnakeStopInputEvent&) {
    if (IsActive)
        _scrollController->QueryVelocity(0);
}

RadizazizaScrollController::RadizazizaScrollController()
    : _directionConfig(std::make_shared<LerpConfig>()), _velocityConfig(std::make_shared<LerpConfig>()) {
    // Each entry shares its config with this class, so the k written in OnUpdate reaches it.
    _lerpDirection.emplace(std::make_shared<LerpClient<Vec2>>(), std::make_shared<LerpClient<Vec2>>(),
                           _directionConfig);
    _lerpVelocity.emplace(std::make_shared<LerpClient<float>>(), std::make_shared<LerpClient<float>>(),
                          _velocityConfig);
}

void RadizazizaScrollController::OnCreate() {
    // Gathered once: listeners added later get no offsets, and the raw pointers require those
    // found here to live as long as this controller updates.
    for (IScrollListener* listener : Object().FindAllInChildren<IScrollListener>())
        _scrollListeners.push_back(listener);
    _eventBus->Subscribe(this, &RadizazizaScrollController::SnakeStunEventListener);
}

void RadizazizaScrollController::OnDestroy() {
    _eventBus->UnSubscribe(this, &RadizazizaScrollController::SnakeStunEventListener);
}

Vec2 RadizazizaScrollController::Direction() const {
    return _lerpDirection->GetTarget().GetLerpPosition();
}

void RadizazizaScrollController::SetDirection(Vec2 direction) {
    _lerpDirection->GetTarget().SetLerpPosition(direction);
}

float RadizazizaScrollController::Speed() const {
    return _lerpVelocity->GetClient().GetLerpPosition();
}

void RadizazizaScrollController::OnUpdate() {
    const float dt = Time::Delta();
    // Targets and k values go in before the two Update calls so that they count in this frame. A
    // stun scale of 0 makes the target 0 whatever speed the finger asks for.
    _lerpVelocity->GetTarget().SetLerpPosition(_velocityScale * _inputVelocity);
    _directionConfig->k = _lerpDirectionK;
    _velocityConfig->k = _lerpVelocityK;
    _lerpDirection->Update(dt);
    _lerpVelocity->Update(dt);
    // A turn shortens the eased heading for a moment, and so slows the snake.
    const Vec2 offset = _lerpDirection->GetClient().GetLerpPosition() * Speed() * dt;
    for (IScrollListener* listener : _scrollListeners)
        listener->UpdateScroll(offset, dt);
}

void RadizazizaScrollController::SnakeStunEventListener(const SnakeStunEvent& e) {
    RunPromise(Object(), Bind(this, &RadizazizaScrollController::ScaleVelocity), e.VelocityScale, e.Duration);
}

// The scale stays apart from _inputVelocity, so a speed asked for during the stun is kept and
// takes effect when the scale returns to 1.
Promise<> RadizazizaScrollController::ScaleVelocity(float velocityScale, float duration) {
    _velocityScale = velocityScale;
    co_await Timeline::Delay(duration);
    _velocityScale = 1;
}

void SnakeAnimator::OnCreate() {
    _animator = Object().Get<Animator>();
}

void SnakeAnimator::Eat() {
    _animator->SetTrigger(_eatTrigger);
}

void SnakeAnimator::Stun() {
    _animator->SetTrigger(_stunTrigger);
}

void SnakeAnimator::SetMouthOpen(bool value) {
    _animator->SetBool(_mouthOpened, value);
}

void SnakeEatSensor::OnTriggerEnter(Collider& other) {
    if (!other.IsEnabled())
        return;
    FoodCollider* food = other.Object().Find<FoodCollider>();
    if (!food || !food->IsActive)
        return;
    IContentUnit* unit = food->ContentUnit();
    // With no CheckFood set, the food is spat out. In both cases the food itself is told before
    // the subscribers are.
    if (CheckFood && CheckFood(unit)) {
        food->ReportEat();
        Eat(unit);
    } else {
        food->ReportSpat();
        Spat(unit);
    }
}

void SnakeMouthSensor::OnTriggerEnter(Collider& other) {
    if (other.IsEnabled())
        if (FoodCollider* food = other.Object().Find<FoodCollider>())
            if (std::ranges::find(_allContacts, Ref(food)) == _allContacts.end())
                _allContacts.emplace_back(food);
}

// There is no IsEnabled test here, unlike on entry: food whose collider was switched off while in
// reach still has to leave the list.
void SnakeMouthSensor::OnTriggerExit(Collider& other) {
    if (FoodCollider* food = other.Object().Find<FoodCollider>())
        std::erase(_allContacts, Ref(food));
}

void SnakeMouthSensor::OnUpdate() {
    // Contacts are filtered anew each frame because food can turn inactive without leaving the
    // trigger. Going from none to some or back always changes the count; going from 1 to 2 changes
    // it too but raises nothing.
    _workList.clear();
    for (const Ref<FoodCollider>& food : _allContacts)
        if (food && food->IsActive)
            _workList.push_back(food);
    if (_workList.size() != _activeContacts.size()) {
        if (_workList.empty())
            Exit();
        else if (_activeContacts.empty())
            Enter();
    }
    _activeContacts = _workList;
}

void SnakeController::OnCreate() {
    _eatSensor->CheckFood = [this](IContentUnit* unit) { return CheckFood(unit); };
    _eatSensor->Eat += Bind(this, &SnakeController::EatSensorOnEat);
    _eatSensor->Spat += Bind(this, &SnakeController::EatSensorOnSpat);
    _mouthSensor->Enter += Bind(this, &SnakeController::MouthSensorOnEnter);
    _mouthSensor->Exit += Bind(this, &SnakeController::MouthSensorOnExit);
    _snakeTrail->NewSegments += Bind(this, &SnakeController::SnakeTrailOnNewSegments);
}

bool SnakeController::CheckFood(IContentUnit* foodUnit) const {
    return ContentUnitsEquals(_snakeTrail->GetCurrentUnit(), foodUnit);
}

// Compares the text, not the object, so another unit with the wanted value will do. A null on
// either side never matches, so with no current unit no food is right.
bool SnakeController::ContentUnitsEquals(const IContentUnit* unit1, const IContentUnit* unit2) {
    return unit1 && unit2 && unit1->GetValue() == unit2->GetValue();
}

void SnakeController::EatSensorOnEat(IContentUnit* unit) {
    _eventBus->Send(SnakeEatEvent{unit, _stunVelocity, _stunDuration});
    _snakeTrail->AddSegments(1);
    _animator->Eat();
}

void SnakeController::EatSensorOnSpat(IContentUnit* unit) {
    _eventBus->Send(SnakeStunEvent{unit, _stunVelocity, _stunDuration});
    _animator->Stun();
}

void SnakeController::MouthSensorOnEnter() {
    _animator->SetMouthOpen(true);
}

void SnakeController::MouthSensorOnExit() {
    _animator->SetMouthOpen(false);
}

void SnakeController::SetContent(std::vector<IContentUnit*> units) {
    _snakeTrail->Clear();
    _snakeTrail->SetContent(std::move(units));
    // Nothing has been eaten yet, so the first unit is announced by a direct call.
    SnakeTrailOnNewSegments();
}

void SnakeController::SnakeTrailOnNewSegments() {
    if (_snakeTrail->IsLastUnit())
        _eventBus->Send(SnakeUnitsComplete());
    _taskTextController->SetCurrentIndex(_snakeTrail->SegmentCount());
    if (IContentUnit* next = _snakeTrail->GetCurrentUnit())
        _eventBus->Send(SnakeNextUnit{next});
}

} // namespace Ruridid::Minigames::Radizaziza
