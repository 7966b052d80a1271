#pragma once

#include "core/async/Promise.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Inject.h"
#include "shell/events/EventBus.h"

namespace Ruridid {
class SpriteMask;
class TovuAudioSource;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::BuildLetter {

class BuildLetterClickHandler;
class SweetExplosionEffect;

/// A spot on the cake that the child bites once; its mask then cuts the bite out of the cake.
class BiteView : public Component {
public:
    SpriteMask& Mask() const;
    BuildLetterClickHandler& ClickHandler() const { return *_clickHandler; }
    /// Completes at the bite.
    Promise<> WaitForBite();
    bool IsWaiting() const { return _click.has_value(); }

    /// After the bite, with the spot's world position.
    Event<Vec3> clicked;

private:
    void Validate() override;
    void OnCreate() override;
    void OnClick();

    Ref<BuildLetterClickHandler> _clickHandler;
    /// Shown while the spot waits for its bite.
    Ref<SceneObject> _marker;
    std::optional<PromiseCompletionSource<>> _click;

    BOOST_DESCRIBE_CLASS(BiteView, (Component), (), (), (_clickHandler, _marker))
};

/// The end of the game: the child eats the cake, bite by bite, in any order.
class BitePhaseController : public Component {
public:
    Promise<> Run();
    const std::vector<Ref<BiteView>>& Bites() const { return _bites; }

private:
    void OnBite(Vec3 position);
    /// Points the hint at a spot that still waits for its bite.
    void HintNextBite();

    std::vector<Ref<BiteView>> _bites;
    Ref<SweetExplosionEffect> _effect;
    Ref<TovuAudioSource> _biteSound;
    Inject<EventBus> _eventBus{"minigameEventBus"};

    BOOST_DESCRIBE_CLASS(BitePhaseController, (Component), (), (), (_bites, _effect, _biteSound, _eventBus))
};

/// The finish of the shelf, the cake and the letter.
class BuildLetterFinishAnimator : public Component {
public:
    Promise<> ShowFinish();
    Promise<> BounceConstruction();
    void HideLetter();

private:
    Ref<TriggerAnimator> _itemPanelAnimator, _constructionAnimator, _constructionBounceAnimator, _letter;

    BOOST_DESCRIBE_CLASS(BuildLetterFinishAnimator, (Component), (), (),
                         (_itemPanelAnimator, _constructionAnimator, _constructionBounceAnimator, _letter))
};

class BackgroundCloud;
using BackgroundCloudEvent = Event<BackgroundCloud&>;

/// A cloud that drifts left in the game's time until it meets a border.
class BackgroundCloud : public Component, public ITriggerHandler {
public:
    bool Active() const { return Object().IsActive(); }
    void StartMovement(float speed);
    void StopMovement();
    void Respawn();
    void SetSpawnPosition(float spawnX);
    void SetActive(bool active) { Object().SetActive(active); }
    Vec2 MoveVector() const { return _moveVector; }

    BackgroundCloudEvent movementEnded;

private:
    Promise<> Move();
    void OnTriggerEnter(Collider& other) override;

    Vec2 _moveVector{};
    Vec2 _spawnPoint{};

    BOOST_DESCRIBE_CLASS(BackgroundCloud, (Component), (), (), ())
};

/// Marks a collider that ends a cloud's run.
class BackgroundCloudsBorder : public Component {
    BOOST_DESCRIBE_CLASS(BackgroundCloudsBorder, (Component), (), (), ())
};

class BackgroundCloudsController : public Component {
    void OnCreate() override;
    void CloudOnMovementEnded(BackgroundCloud& cloud);

    std::vector<Ref<BackgroundCloud>> _cloudsOrder;
    Ref<SceneObject> _spawnPoint;
    float _speed = 1;

    BOOST_DESCRIBE_CLASS(BackgroundCloudsController, (Component), (), (), (_cloudsOrder, _spawnPoint, _speed))
};

} // namespace Ruridid::Minigames::BuildLetter
