/*
 * Deals the letters out to the food items and plays each item's reaction to a bite. FoodContent
 * hands a letter to each FoodController, which shows it through its child views and waits for its
 * collider to report a bite. A bite of either kind starts an animation, switches the collider off
 * and begins a timed respawn, while SnakeNextUnit events light the items that hold the wanted
 * letter. The scroll listeners further down shift the food, the pictures and the camera by the
 * offset of the snake's motion.
 */
#include "minigames/building/radizaziza/FoodField.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "engine/animation/Animator.h"
#include "imaging/sprites/SpriteScroll.h"
#include "kit/movers/LerpClients.h"

namespace Ruridid::Minigames::Radizaziza {

using namespace BusEvents;

void FoodAnimator::OnCreate() {
    _animator = Object().Get<Animator>();
}

void FoodAnimator::SetCorrect(bool value) {
    _animator->SetBool(_correctParameter, value);
}

void FoodAnimator::Eat() {
    _animator->SetTrigger(_eatTrigger);
}

void FoodAnimator::Spat() {
    _animator->SetTrigger(_spatTrigger);
}

void FoodAnimator::Respawn() {
    _animator->SetTrigger(_respawnTrigger);
}

void FoodAnimator::ResetAllTriggers() {
    for (const std::string* trigger : {&_spatTrigger, &_eatTrigger, &_respawnTrigger})
        _animator->ResetTrigger(*trigger);
}

void FoodController::OnCreate() {
    _collider->Eat += Bind(this, &FoodController::SensorOnEat);
    _collider->Spat += Bind(this, &FoodController::SensorOnSpat);
    _eventBus->Subscribe(this, &FoodController::SnakeNextUnitListener);
}

void FoodController::OnDestroy() {
    _eventBus->UnSubscribe(this, &FoodController::SnakeNextUnitListener);
}

void FoodController::SetContentUnit(IContentUnit* unit) {
    _unit = unit;
    _views->SetContentUnit(unit);
}

void FoodController::SnakeNextUnitListener(const SnakeNextUnit& e) {
    // The database keeps one unit for each letter, so the same letter is the same unit.
    _foodAnimator->SetCorrect(e.ContentUnit == _unit);
}

void FoodController::SensorOnEat() {
    React(true);
}

void FoodController::SensorOnSpat() {
    React(false);
}

void FoodController::React(bool eaten) {
    // All three triggers are cleared first, so that the one set next is the only one pending.
    _foodAnimator->ResetAllTriggers();
    if (eaten)
        _foodAnimator->Eat();
    else
        _foodAnimator->Spat();
    // Switched off before the wait begins, so the item counts as inactive for the whole of
    // _respawnTimeout, 2 seconds by default.
    _collider->IsActive = false;
    RunPromise(Object(), Bind(this, &FoodController::RespawnAfterTimeoutAsync));
}

Promise<> FoodController::RespawnAfterTimeoutAsync() {
    co_await Timeline::Delay(_respawnTimeout);
    _collider->IsActive = true;
    _foodAnimator->ResetAllTriggers();
    _foodAnimator->Respawn();
}

void FoodContent::SetContent(const std::vector<IContentUnit*>& contentUnits) {
    if (contentUnits.empty())
        return;
    std::vector<FoodController*> items = Object().FindAllInChildren<FoodController>();
    Shuffle(items);
    // The modulo repeats the letters in turn: 12 items and 5 letters give the first two letters
    // three items each and the others two. With at least as many items as letters, no letter is
    // left out.
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->SetContentUnit(contentUnits[i % contentUnits.size()]);
}

int FoodContent::ItemsCount() const {
    return int(Object().FindAllInChildren<FoodController>().size());
}

void FoodScrollListener::UpdateScroll(Vec2 offset, float) {
    // The minus moves the food against the head, which stays in place.
    _scroll->SetWorldOffset(_scroll->WorldOffset() - offset);
    _scroll->UpdateScroll();
}

void SpriteScroll::OnCreate() {
    _spriteUVOffset = Object().Get<SpriteUVOffset>();
}

void SpriteScroll::UpdateScroll(Vec2 offset, float) {
    _spriteUVOffset->SetWorldOffset(_spriteUVOffset->WorldOffset() + offset);
    _spriteUVOffset->UpdateScroll();
}

void CameraScroll::OnCreate() {
    // The second client holds the position at creation, which is the place Update eases back to.
    _lerpEntry.emplace(std::make_shared<LerpClientTransform>(&Object()),
                       std::make_shared<LerpClient<Vec3>>(Object().Position()), _config);
}

void CameraScroll::UpdateScroll(Vec2 offset, float dt) {
    const Vec3 position = Object().Position();
    Object().SetPosition({position.x - offset.x, position.y - offset.y, position.z});
    // The entry shares this config, so writing the factor here makes a changed _lerpK count from
    // the next update.
    _config->k = _lerpK;
    _lerpEntry->Update(dt);
}

} // namespace Ruridid::Minigames::Radizaziza
