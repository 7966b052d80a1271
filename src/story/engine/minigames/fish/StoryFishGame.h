#pragma once

#include "engine/physics/Collider.h"
#include "story/engine/minigames/common/StoryMiniGame.h"

namespace Ruridid {
class Body;
class ParticlesTrigger;
class Sprite;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::FishGame {

/// A fish that swims to and fro in the pond, bumped back by its banks. Caught, it stops, and a moment later darts out
/// of the pond sideways, away from the middle.
class StoryFishGameFish : public Component, public IStoryObject, public ICollisionHandler {
public:
    /// Starts it swimming, left or right at random. It goes once it is `maxDistance` from the world's origin.
    void Initialize(float maxDistance);
    Promise<> WaitActivate() override;
    Promise<> MoveOut();

    Body& Rigidbody() const;
    Collider& Collision() const;

private:
    void OnCollisionEnter(Collider& other) override;
    void FaceVelocity(float x);

    float _speed = 3;
    float _moveOutSpeed = 9;
    float _moveOutDelay = 0.5f;
    Ref<TriggerAnimator> _animator;
    Ref<StorySoundTrigger> _clickSound;
    Ref<Sprite> _renderer;
    float _disappearDistance = 0;

    BOOST_DESCRIBE_CLASS(StoryFishGameFish, (Component), (), (),
                         (_speed, _moveOutSpeed, _moveOutDelay, _animator, _clickSound, _renderer))
};

/// A ring on the water that shows now and then at a new spot, between an inner and an outer rectangle about the
/// world's origin.
class StoryFishGameWaterRing : public Component {
public:
    void Init(Vec2 innerRange, Vec2 outerRange);
    void StartEffect();
    void StopEffect();
    void SetRingVisible(bool value);
    Vec2 GetRandomPosition() const;
    /// Between half of `from` and half of `to` away from zero, on either side.
    static float GetRandomCoord(float from, float to);

private:
    Promise<> Run();

    Ref<ParticlesTrigger> _effect;
    float _minDelay = 1;
    float _maxDelay = 2;
    float _showTime = 1;
    Vec2 _innerRange{}, _outerRange{};

    BOOST_DESCRIBE_CLASS(StoryFishGameWaterRing, (Component), (), (), (_effect, _minDelay, _maxDelay, _showTime))
};

/// The rings of the pond while the game runs, and the ring about the stone.
class StoryFishGameWaterEffects : public Component {
public:
    void Show();
    void Hide();

private:
    std::vector<Ref<StoryFishGameWaterRing>> _rings;
    Ref<ParticlesTrigger> _stoneRing;
    Vec2 _innerZoneSize{2, 1};
    Vec2 _outerZoneSize{8, 4};

    BOOST_DESCRIBE_CLASS(StoryFishGameWaterEffects, (Component), (), (),
                         (_rings, _stoneRing, _innerZoneSize, _outerZoneSize))
};

/// Catch every fish of the pond: each one tapped is a step. There are no mistakes.
class StoryFishGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    const std::vector<Ref<StoryFishGameFish>>& Fishes() const { return _fishes; }

private:
    std::vector<Ref<StoryFishGameFish>> _fishes;
    float _fishDisappearDistance = 12;
    Ref<StoryFishGameWaterEffects> _effects;
    Ref<StoryPhrase> _introPhrase;

    BOOST_DESCRIBE_CLASS(StoryFishGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_fishes, _fishDisappearDistance, _effects, _introPhrase))
};

} // namespace Ruridid::Story::MiniGames::FishGame
