#pragma once

#include "engine/animation/Ease.h"
#include "minigames/framework/falling/FallingUnitsController.h"
#include "minigames/framework/queue/ContentQueueUnitSpawner.h"

namespace Ruridid::Minigames::Starfalls {

/// A thread that comes down to hold a star, and is drawn up once that has fallen.
class ThreadAnimator : public FallingUnitSpawnPointAnimator {
public:
    Promise<> Spawn() override { return MoveTo(*_screenPoint); }
    Promise<> Hide() override { return MoveTo(*_highPoint); }

private:
    Promise<> MoveTo(const SceneObject& point);

    float _moveDuration = 0.5f;
    Ease _moveEasing = Ease::Linear;
    Ref<SceneObject> _screenPoint, _highPoint;

    BOOST_DESCRIBE_CLASS(ThreadAnimator, (Component), (), (), (_moveDuration, _moveEasing, _screenPoint, _highPoint))
};

/// Moves a ball of yarn between its two places.
class YarnTween : public Component {
public:
    void SetBusy() { MoveTo(*_busyPoint); }
    void SetFree() { MoveTo(*_freePoint); }
    void SetFreeImmediately() { Object().SetPosition(_freePoint->Position()); }

private:
    void MoveTo(const SceneObject& point);

    float _moveDuration = 0.5f;
    Ease _moveEasing = Ease::Linear;
    Ref<SceneObject> _busyPoint, _freePoint;

    BOOST_DESCRIBE_CLASS(YarnTween, (Component), (), (), (_moveDuration, _moveEasing, _busyPoint, _freePoint))
};

/// Makes a ball of yarn show whether a unit waits at a spawn point.
class YarnView : public Component {
    void OnCreate() override;

    Ref<ContentQueueUnitSpawnPoint> _spawnPoint;
    Ref<YarnTween> _tween;

    BOOST_DESCRIBE_CLASS(YarnView, (Component), (), (), (_spawnPoint, _tween))
};

} // namespace Ruridid::Minigames::Starfalls
