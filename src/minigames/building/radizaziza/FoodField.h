#pragma once

#include "core/async/Promise.h"
#include "imaging/sprites/BackgroundScroll.h"
#include "kit/movers/LerpEntry.h"
#include "minigames/building/radizaziza/RadizazizaEvents.h"
#include "minigames/building/radizaziza/ScrollListener.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/units/ContentUnitChildViews.h"

namespace Ruridid {
class Animator;
class SpriteUVOffset;
} // namespace Ruridid

namespace Ruridid::Minigames::Radizaziza {

/// What the snake bites: a food item's letter, which can be bitten only while the item is active.
class FoodCollider : public Component, public IContentUnitView {
public:
    bool IsActive = true;
    IContentUnit* ContentUnit() const { return _contentUnit; }
    void SetContentUnit(IContentUnit* contentUnit) override { _contentUnit = contentUnit; }
    void ReportEat() { Eat(); }
    void ReportSpat() { Spat(); }

    Event<> Eat, Spat;

private:
    IContentUnit* _contentUnit = nullptr;

    BOOST_DESCRIBE_CLASS(FoodCollider, (Component), (), (), ())
};

/// A food item's looks: lit while its letter is wanted, eaten, spat out and back again.
class FoodAnimator : public Component {
public:
    void SetCorrect(bool value);
    void Eat();
    void Spat();
    void Respawn();
    void ResetAllTriggers();

private:
    void OnCreate() override;

    std::string _correctParameter = "Correct";
    std::string _spatTrigger = "Spat";
    std::string _eatTrigger = "Eat";
    std::string _respawnTrigger = "Respawn";
    Ref<Animator> _animator;

    BOOST_DESCRIBE_CLASS(FoodAnimator, (Component), (), (),
                         (_correctParameter, _spatTrigger, _eatTrigger, _respawnTrigger))
};

/// One food item with a letter. A bitten one cannot be bitten again for a while, and keeps its letter.
class FoodController : public Component {
public:
    void SetContentUnit(IContentUnit* unit);
    IContentUnit* ContentUnit() const { return _unit; }
    FoodCollider& Collider() const { return *_collider; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SensorOnEat();
    void SensorOnSpat();
    void React(bool eaten);
    void SnakeNextUnitListener(const BusEvents::SnakeNextUnit& e);
    Promise<> RespawnAfterTimeoutAsync();

    Ref<ContentUnitChildViews> _views;
    Ref<FoodCollider> _collider;
    Ref<FoodAnimator> _foodAnimator;
    float _respawnTimeout = 2;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    IContentUnit* _unit = nullptr;

    BOOST_DESCRIBE_CLASS(FoodController, (Component), (), (),
                         (_views, _collider, _foodAnimator, _respawnTimeout, _eventBus))
};

/// The field of food items below it.
class FoodContent : public Component {
public:
    /// Spreads the letters evenly over the items, in random places.
    void SetContent(const std::vector<IContentUnit*>& contentUnits);
    int ItemsCount() const;

    BOOST_DESCRIBE_CLASS(FoodContent, (Component), (), (), ())
};

/// Marks a food item that wraps round the field's box.
class FoodScrollItem : public Component {
    BOOST_DESCRIBE_CLASS(FoodScrollItem, (Component), (), (), ())
};

/// Keeps the food items inside its box as the world moves.
class FoodScroll : public BackgroundScrollOffset<FoodScrollItem> {
    BOOST_DESCRIBE_CLASS(FoodScroll, (BackgroundScrollOffset), (), (), ())
};

class FoodScrollListener : public Component, public IScrollListener {
public:
    void UpdateScroll(Vec2 offset, float dt) override;

private:
    void OnCreate() override { _scroll = Object().Get<FoodScroll>(); }

    Ref<FoodScroll> _scroll;

    BOOST_DESCRIBE_CLASS(FoodScrollListener, (Component), (), (), ())
};

/// Slides a picture against the snake's motion, and repeats it.
class SpriteScroll : public Component, public IScrollListener {
public:
    void UpdateScroll(Vec2 offset, float dt) override;

private:
    void OnCreate() override;

    Ref<SpriteUVOffset> _spriteUVOffset;

    BOOST_DESCRIBE_CLASS(SpriteScroll, (Component), (), (), ())
};

/// Lags behind the snake's motion and eases back to where it began, as a camera following it would.
class CameraScroll : public Component, public IScrollListener {
public:
    void UpdateScroll(Vec2 offset, float dt) override;

private:
    void OnCreate() override;

    float _lerpK = 10;
    std::shared_ptr<LerpConfig> _config = std::make_shared<LerpConfig>();
    std::optional<LerpEntry<Vec3>> _lerpEntry;

    BOOST_DESCRIBE_CLASS(CameraScroll, (Component), (), (), (_lerpK))
};

} // namespace Ruridid::Minigames::Radizaziza
