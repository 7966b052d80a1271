#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "kit/splines/TovuSplineGeometry.h"

namespace Ruridid {
class AudioConfig;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Stars {

/// One way across the sky: the spline beside it, whose own coordinates are taken for the world's.
class StarPath : public Component {
public:
    float TotalLength() const { return _totalLength; }
    /// From 0 to 1, with an equal share for each curve.
    Vec2 GetPosition(float u) const { return Vec2(_path.GetPointInfo(u).position); }

private:
    void Validate() override;
    void OnCreate() override;

    TovuSplineGeometry _path;
    float _totalLength = 0;

    BOOST_DESCRIBE_CLASS(StarPath, (Component), (), (), ())
};

/// Plays a star's states on the animator beside it. The waits end when their state has been left.
class StarMoveAnimator : public Component {
public:
    void SetMoveState();
    void SetEmptyState();
    Promise<> WaitAsync();
    Promise<> NoAsync() { return PlayThrough(_no); }
    Promise<> YesAsync() { return PlayThrough(_yes); }

private:
    void Validate() override;
    Promise<> PlayThrough(const std::string& state);

    /// One of each list is picked at random.
    std::vector<std::string> _moves, _waits;
    std::string _no = "No", _yes = "Yes", _empty = "Empty";

    BOOST_DESCRIBE_CLASS(StarMoveAnimator, (Component), (), (), (_moves, _waits, _no, _yes, _empty))
};

/// Carries a star along its path, or from there into the hat. Velocities are in units a second.
class StarMove : public Component {
public:
    /// Puts the star, at its full size, at the start of the path.
    void SetPath(StarPath& path, SceneObject& hatTarget, float z);
    /// The whole way, with a rest in the middle.
    Promise<> Run(float velocity);
    /// Says no, and hurries along what is left of the way.
    Promise<> RunToEnd(float velocity);
    Promise<> JumpToHat();
    /// Ends every flow on the star's object.
    void Stop();

    float GetPosition() const { return _position; }
    void SetPosition(float value);
    void ApplyPosition();

    /// The star has come to rest; it has moved on, or is off to the hat.
    Event<> startHint, finishHint;

private:
    Tween FlyTo(float position, float duration);

    Ref<StarMoveAnimator> _animator;
    /// The easing of RunToEnd.
    Curve _hatEase;
    Ref<AudioConfig> _jumpToHatAudio;
    Inject<TovuAudio> _tovuAudio;

    Ref<StarPath> _path;
    Ref<SceneObject> _hatTarget;
    float _position = 0, _z = 0;

    BOOST_DESCRIBE_CLASS(StarMove, (Component), (), (), (_animator, _hatEase, _jumpToHatAudio, _tovuAudio))
};

} // namespace Ruridid::Minigames::Stars
