#pragma once

#include "engine/animation/Curve.h"
#include "story/engine/minigames/common/StoryMiniGame.h"

namespace Ruridid {
class Collider;
}

namespace Ruridid::Story::MiniGames::TreeGame {

enum class StoryTreeGameStickDirection { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };
BOOST_DESCRIBE_ENUM(StoryTreeGameStickDirection, None, Up, Down, Right, Left)

/// The four ways a stick can point, as Euler angles in degrees: each tap turns it a quarter turn clockwise.
namespace StoryTreeGameStickDirections {
inline constexpr Vec3 Up{0, 0, 0};
inline constexpr Vec3 Right{0, 0, -90};
inline constexpr Vec3 Down{0, 0, -180};
inline constexpr Vec3 Left{0, 0, -270};
inline constexpr Vec3 RotationUnit{0, 0, -90};
inline constexpr Vec3 EndCycleRotation{0, 0, -360};
inline constexpr Vec3 StartCycleRotation = Up;

/// `None` points up.
Vec3 GetVector(StoryTreeGameStickDirection direction);
/// Whether two rotations are the same, within a hundred-thousandth of a degree.
bool SameRotation(Vec3 a, Vec3 b);
} // namespace StoryTreeGameStickDirections

/// Turns a stick's view.
class StoryTreeGameStickTween : public Component {
public:
    void SetRotation(Vec3 rotation);
    /// Turns the shortest way round, so that a quarter turn from left to up stays a quarter turn.
    Promise<> SetRotationAsync(Vec3 rotation);

private:
    void OnDestroy() override;

    Curve _easing;
    float _duration = 0.5f;

    BOOST_DESCRIBE_CLASS(StoryTreeGameStickTween, (Component), (), (), (_easing, _duration))
};

/// A stick of the tree: each tap turns it a quarter turn; it is solved when it comes to rest on its target.
class StoryTreeGameStick : public Component, public IStoryObject {
public:
    void Initialize();
    Promise<> WaitActivate() override;
    /// Turns once; true if it then points its target way.
    Promise<bool> RotateAndGetResult();

    Vec3 Position() const { return Object().Position(); }
    Collider& Collision() const;
    Vec3 CurrentRotation() const { return _currentRotation; }
    Vec3 TargetRotation() const { return _targetRotation; }

private:
    Ref<StoryTreeGameStickTween> _view;
    StoryTreeGameStickDirection _startDirection = StoryTreeGameStickDirection::None;
    StoryTreeGameStickDirection _targetDirection = StoryTreeGameStickDirection::None;
    Ref<StorySoundTrigger> _tapSound;
    Vec3 _currentRotation{0};
    Vec3 _targetRotation{0};

    BOOST_DESCRIBE_CLASS(StoryTreeGameStick, (Component), (), (), (_view, _startDirection, _targetDirection, _tapSound))
};

/// Arms the sticks not yet solved, turns the one tapped, and lights a solved one up.
class StoryTreeGameStickController : public Component {
public:
    int Initialize();
    Promise<bool> WaitForStickRotatedGetResult();
    const std::vector<Ref<StoryTreeGameStick>>& ActiveSticks() const { return _activeSticks; }
    const std::vector<Ref<StoryTreeGameStick>>& Sticks() const { return _sticks; }

private:
    Promise<> PlayEffect();

    std::vector<Ref<StoryTreeGameStick>> _sticks;
    Ref<StoryMiniGameRightAnswerEffect> _effect;
    std::vector<Ref<StoryTreeGameStick>> _activeSticks;

    BOOST_DESCRIBE_CLASS(StoryTreeGameStickController, (Component), (), (), (_sticks, _effect))
};

/// Turn every stick of the tree until it points its way; each stick that comes to rest on its target is a step.
class StoryTreeGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    StoryTreeGameStickController& Controller() const { return *_controller; }

private:
    Ref<StoryTreeGameStickController> _controller;
    Ref<StoryPhrase> _introPhrase, _outroPhrase;

    BOOST_DESCRIBE_CLASS(StoryTreeGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_controller, _introPhrase, _outroPhrase))
};

} // namespace Ruridid::Story::MiniGames::TreeGame
