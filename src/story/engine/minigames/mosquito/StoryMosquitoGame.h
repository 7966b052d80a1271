#pragma once

#include "story/engine/minigames/common/StoryMiniGame.h"

namespace Ruridid {
class Collider;
class Sprite;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::MosquitoGame {

/// The rectangle in which a group swarms: `_width` about its object, and from `_height`/2 to 3 × `_height`/2 above it.
class StoryMosquitoGameGroupBounds : public Component {
public:
    /// In world space.
    Rect GetRect() const;

private:
    float _width = 4;
    float _height = 2;

    BOOST_DESCRIBE_CLASS(StoryMosquitoGameGroupBounds, (Component), (), (), (_width, _height))
};

/// A mosquito's flight: sideways at the group's speed and up and down on its own, within the group's rectangle.
class StoryMosquitoGameMosquitoMovement : public Component {
public:
    void Initialize(const Rect& rect);
    void Run();
    void Stop();

    /// Along the object's x axis; its sign is the direction.
    float speed = 0;
    /// Raised when the flight passes a side in the direction of travel.
    Event<> boundReached;

private:
    Promise<> MoveX();
    Promise<> MoveY();

    float _verticalSpeed = 2;
    Vec2 _maxPoint{}, _minPoint{};

    BOOST_DESCRIBE_CLASS(StoryMosquitoGameMosquitoMovement, (Component), (), (), (_verticalSpeed))
};

class StoryMosquitoGameMosquito : public Component {
public:
    void Initialize(const Rect& rect);
    void Catch();
    void ChangeDirection();
    /// Keeps the direction; a speed of 0 counts as heading left.
    void SetSpeed(float value);
    void SetFlip(bool value);
    void SetInteractive(bool value);
    void SetClickable(bool value);
    void StartMovement();
    bool IsCaught() const { return _caught; }
    StoryMosquitoGameMosquitoMovement& Movement() const { return *_movement; }

    Event<StoryMosquitoGameMosquito&> caught;
    Event<> boundReached;

private:
    void RelayBound() { boundReached(); }

    Ref<StoryMiniGameClickHandler> _clickHandler;
    Ref<StoryMosquitoGameMosquitoMovement> _movement;
    Ref<TriggerAnimator> _animator;
    Ref<Sprite> _renderer;
    Ref<Collider> _collider;
    bool _caught = false;

    BOOST_DESCRIBE_CLASS(StoryMosquitoGameMosquito, (Component), (), (),
                         (_clickHandler, _movement, _animator, _renderer, _collider))
};

/// Mosquitoes that fly sideways together and turn together; the fewer are left, the faster they go.
class StoryMosquitoGameMosquitoGroup : public Component {
public:
    int Population() const { return int(_mosquitos.size()); }
    void Initialize();
    void StartMovement();
    void SetClickable(bool value);
    void SetInteractive(bool value);
    void ChangeDirection();
    const std::vector<Ref<StoryMosquitoGameMosquito>>& Mosquitos() const { return _mosquitos; }

    /// With the world position of the caught one.
    Event<Vec3> mosquitoCaught;

private:
    void OnMosquitoCaught(StoryMosquitoGameMosquito& mosquito);
    void RefreshSpeed();
    float GroupSpeed() const;

    Ref<StoryMosquitoGameGroupBounds> _bounds;
    std::vector<Ref<StoryMosquitoGameMosquito>> _mosquitos;
    float _startSpeed = 6;
    float _accelerationModifier = 0.5f;
    std::vector<Ref<StoryMosquitoGameMosquito>> _mosquitoList;

    BOOST_DESCRIBE_CLASS(StoryMosquitoGameMosquitoGroup, (Component), (), (),
                         (_bounds, _mosquitos, _startSpeed, _accelerationModifier))
};

/// Catch every mosquito: each tap on one is a step.
class StoryMosquitoGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

private:
    void OnMosquitoCaught(Vec3 position);
    void SetInteractive(bool value);
    Promise<> PlayEffect();

    std::vector<Ref<StoryMosquitoGameMosquitoGroup>> _groups;
    Ref<StoryMiniGameRightAnswerEffect> _effect;
    Ref<StoryPhrase> _introPhrase, _outroPhrase;
    std::optional<PromiseCompletionSource<>> _roundWon;

    BOOST_DESCRIBE_CLASS(StoryMosquitoGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_groups, _effect, _introPhrase, _outroPhrase))
};

} // namespace Ruridid::Story::MiniGames::MosquitoGame
