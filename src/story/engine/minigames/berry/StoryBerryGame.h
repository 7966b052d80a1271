#pragma once

#include "story/engine/minigames/common/StoryMiniGame.h"

// The berry game: a bush of leaves and berries. A tapped leaf waves; a tapped berry bounces, flies to the middle of
// the bush and on into the bar, and counts one.

namespace Ruridid {
class Sprite;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::BerryGame {

/// How a berry grows in, bounces when tapped, and flies away into the bar.
class BerryGameBerryTween : public Component {
public:
    /// Back where the scene put it, and growing in from nothing.
    void SetDefaultState();
    /// The bounce; the flight that follows runs on by itself.
    Promise<> AnimateClick(Vec3 measurePosition, Vec3 centerPosition);
    /// To the middle of the bush, then into the bar while shrinking to nothing; then the berry is no longer drawn.
    Promise<> Move(Vec3 measurePosition, Vec3 centerPosition);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Promise<> MoveToMeasure();
    Promise<> ShrinkAway();

    Ref<Sprite> _renderer;
    float _bounceScale = 1.15f;
    float _bounceDuration = 0.5f;
    float _measureMoveDuration = 0.7f;
    float _centerMoveDuration = 0.7f;
    int _animationSortingOrder = 6;
    Vec3 _defaultPosition{};
    Vec3 _defaultScale{1};
    int _defaultLayerOrder = 0;
    Vec3 _measureTarget{};

    BOOST_DESCRIBE_CLASS(BerryGameBerryTween, (Component), (), (),
                         (_renderer, _bounceScale, _bounceDuration, _measureMoveDuration, _centerMoveDuration,
                          _animationSortingOrder))
};

/// A leaf's animator: its idle sway at a speed and direction of its own, and the wave when it is tapped.
class BerryGameLeafAnimator : public StoryObjectAnimator {
public:
    /// Until the wave has been played and left.
    Promise<> Click();
    /// A random speed between the two bounds, played forwards or backwards.
    void RandomizeSpeed();

private:
    void Validate() override;
    void OnEnable() override { RandomizeSpeed(); }

    float _maxSpeed = 1;
    float _minSpeed = 0.25f;
    std::string _speedParameter = "Speed";
    std::string _clickTrigger = "Click";
    std::string _clickedState = "LeafClick";

    BOOST_DESCRIBE_CLASS(BerryGameLeafAnimator, (StoryObjectAnimator), (), (),
                         (_maxSpeed, _minSpeed, _speedParameter, _clickTrigger, _clickedState))
};

/// A leaf of the bush: it waves and scores nothing, and can be tapped again.
class BerryGameLeaf : public StoryBerryGameObject {
public:
    Promise<> WaitAction() override;

private:
    Ref<BerryGameLeafAnimator> _animator;

    BOOST_DESCRIBE_CLASS(BerryGameLeaf, (StoryBerryGameObject), (), (), (_animator))
};

/// A berry of the bush: tapped, it sounds, bounces and flies into the bar.
class StoryBerryGameBerry : public StoryBerryGameObject {
public:
    void Init(SceneObject& measure, Vec3 centerPosition);
    Promise<> WaitAction() override;

private:
    Ref<BerryGameBerryTween> _tween;
    Ref<StorySoundTrigger> _sound;
    Ref<SceneObject> _measure;
    Vec3 _centerPosition{};

    BOOST_DESCRIBE_CLASS(StoryBerryGameBerry, (StoryBerryGameObject), (), (), (_tween, _sound))
};

/// The bush: what of it may still be tapped, and how many berries it had.
class BerryGameObjectPool : public Component {
public:
    /// Takes the active leaves, then the active berries, below the bush, and readies the berries.
    void Init();
    /// Takes a berry out of what may be tapped; a leaf, or anything else, stays.
    void RemoveBerry(StoryBerryGameObject* berry);
    const std::vector<Ref<StoryBerryGameObject>>& ClickableObjects() const { return _clickableObjects; }
    int BerryTotalCount() const { return _berryTotalCount; }

private:
    Ref<SceneObject> _berryTargetPoint;
    std::vector<Ref<StoryBerryGameObject>> _clickableObjects;
    int _berryTotalCount = 0;

    BOOST_DESCRIBE_CLASS(BerryGameObjectPool, (Component), (), (), (_berryTargetPoint))
};

/// The game: every berry of the bush into the bar, with a line before and after.
class StoryBerryGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    const BerryGameObjectPool& Pool() const { return *_objectPool; }

private:
    Ref<BerryGameObjectPool> _objectPool;
    Ref<StoryPhrase> _introPhrase, _outroPhrase;

    BOOST_DESCRIBE_CLASS(StoryBerryGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_objectPool, _introPhrase, _outroPhrase))
};

} // namespace Ruridid::Story::MiniGames::BerryGame
