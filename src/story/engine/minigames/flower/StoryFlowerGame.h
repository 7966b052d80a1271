#pragma once

#include "engine/animation/Curve.h"
#include "story/engine/minigames/common/StoryMiniGame.h"

namespace Ruridid {
class Collider;
class ParticlesTrigger;
} // namespace Ruridid

namespace Ruridid::Story {
class StoryHighlight;
}

namespace Ruridid::Story::MiniGames::FlowerGame {

/// How a flower pulses while it is the one to be planted, and how it flies onto its pot.
class StoryFlowerGameFlowerTween : public Component {
public:
    /// Starts the pulse, or starts it again from the beginning.
    void RunActiveAnimation();
    /// Ends the pulse and gives the flower back its own size. Later pulses can be started as before.
    void StopActiveAnimation();
    Promise<> PlayActiveAnimation();
    /// Moves the flower above the point in its planted order.
    Promise<> AnimatePlacing(Vec3 position);
    /// Glides the flower back to where a drag took it from.
    Promise<> AnimateReturn(Vec3 position);

private:
    void OnCreate() override;
    void OnDestroy() override;

    float _bounceSizeDifference = 0.1f;
    float _bounceDuration = 1;
    float _placingDuration = 0.5f;
    float _returnDuration = 0.3f;
    float _offsetY = 2.8f;
    Ref<SortingGroup> _sorting;
    int _placingOrder = 0;
    Vec3 _defaultScale{1};
    PromiseCancellationToken _token;

    BOOST_DESCRIBE_CLASS(StoryFlowerGameFlowerTween, (Component), (), (),
                         (_bounceSizeDifference, _bounceDuration, _placingDuration, _returnDuration, _offsetY, _sorting,
                          _placingOrder))
};

/// A loose flower: tapped, it becomes the one to plant. It can also be carried with a finger: let go, it becomes the
/// one to plant as a tap would, and tells where it was dropped.
class StoryFlowerGameFlower : public StoryObject,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    Promise<> WaitActivate() override;
    /// Glows and pulses, or goes quiet.
    void SetActive(bool value);
    Promise<> Place(Vec3 position);
    /// Goes back to where a drag took it from, if one did.
    void Return();
    /// The game has stopped waiting for a choice: a flower carried now goes back when it is let go.
    void StopWaiting() { _drop.reset(); }
    Collider& Collision() const;
    /// Where, in the world, the finger let the flower go at its last activation, if it was carried there; taken once.
    std::optional<Vec3> TakeDropPoint() { return std::exchange(_dropPoint, {}); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Promise<> WaitTap();
    Promise<> WaitDrop();
    Promise<> ReturnAsync();

    Ref<StoryHighlight> _highlight;
    Ref<StorySoundTrigger> _tapSound;
    Ref<StoryFlowerGameFlowerTween> _tween;
    /// Set while the game waits for a choice.
    std::optional<PromiseCompletionSource<>> _drop;
    std::optional<Vec3> _dropPoint;
    bool _dragging = false;
    /// Where the flower was taken from, until it is back there or planted.
    std::optional<Vec3> _home;
    Vec3 _grabOffset{};

    BOOST_DESCRIBE_CLASS(StoryFlowerGameFlower, (StoryObject), (), (), (_highlight, _tapSound, _tween))
};

/// How a pot takes its flower and flies into the bar, shakes at a wrong one, and stands in its place at the end.
class StoryFlowerGamePotTween : public Component {
public:
    Promise<> AnimateUnion();
    Promise<> AnimateFly();
    Promise<> AnimateScaleDecrease();
    Promise<> AnimateShake();
    /// Cuts off whatever the pot was doing first.
    Promise<> AnimateFinal();

private:
    void OnDestroy() override;

    Ref<SceneObject> _measure;
    float _flyDuration = 1;
    float _bounceScale = 1.2f;
    float _bounceDuration = 0.5f;
    float _shakeDuration = 0.5f;
    float _shakeStrength = 5;
    Ref<SceneObject> _finalPoint;
    float _finalDuration = 0.5f;
    Curve _finalScaleCurve = Curve(Ease::OutBack);
    Curve _bounceCurve = Curve(Ease::OutBack);
    Ref<StorySoundTrigger> _winSound;

    BOOST_DESCRIBE_CLASS(StoryFlowerGamePotTween, (Component), (), (),
                         (_measure, _flyDuration, _bounceScale, _bounceDuration, _shakeDuration, _shakeStrength,
                          _finalPoint, _finalDuration, _finalScaleCurve, _bounceCurve, _winSound))
};

/// A pot that takes only its own flower.
class StoryFlowerGamePot : public StoryObject {
public:
    Promise<> WaitActivate() override;
    /// Plants the flower if it belongs here, and says whether it did; a wrong flower makes the pot shake.
    bool PlaceFlower(StoryFlowerGameFlower& flower);
    Promise<> AnimatePlacing();
    Promise<> PlayFinal();
    StoryFlowerGameFlower& RelatedFlower() const { return *_relatedFlower; }
    Collider& Collision() const;

private:
    Promise<> Shake();
    Promise<> Fly();
    Promise<> ScaleDecrease();

    Ref<StoryFlowerGameFlower> _relatedFlower;
    Ref<StoryFlowerGamePotTween> _tween;
    Ref<ParticlesTrigger> _effect;
    Ref<StorySoundTrigger> _tapSound, _loseSound;

    BOOST_DESCRIBE_CLASS(StoryFlowerGamePot, (StoryObject), (), (),
                         (_relatedFlower, _tween, _effect, _tapSound, _loseSound))
};

/// Plant every flower in its own pot: one flower at a time is to be planted; another can be chosen by a tap, and a tap
/// on its pot plants it. A flower carried onto a pot is chosen and that pot tapped.
class StoryFlowerGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    /// The flower to be planted now, if any.
    StoryFlowerGameFlower* ActiveFlower() const { return _activeFlower.Get(); }
    /// The pots still waiting for their flowers, in the scene's order.
    const std::vector<Ref<StoryFlowerGamePot>>& Pots() const { return _potsList; }

private:
    void UpdateSelection();
    std::vector<Ref<StoryFlowerGameFlower>> Flowers() const;
    /// The waiting pot under a point of the world, if any.
    StoryFlowerGamePot* PotAt(Vec3 point) const;
    Promise<> PlayOnSceneAction();
    void SetCollidersEnabled(bool value);

    std::vector<Ref<StoryFlowerGamePot>> _pots;
    Ref<StoryScenarioBranch> _onSceneAction;
    std::vector<Ref<StoryFlowerGamePot>> _potsList;
    std::vector<Ref<StoryObject>> _selection;
    Ref<StoryFlowerGameFlower> _activeFlower;

    BOOST_DESCRIBE_CLASS(StoryFlowerGameGameplay, (StoryMiniGameGameplay), (), (), (_pots, _onSceneAction))
};

} // namespace Ruridid::Story::MiniGames::FlowerGame
