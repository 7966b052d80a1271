#pragma once

#include "minigames/framework/falling/FallAnimators.h"
#include "minigames/framework/falling/UnitsCatcher.h"
#include "minigames/framework/rounds/RoundAnswers.h"
#include "shell/assets/Factories.h"

namespace Ruridid {

class AudioConfig;
class Body;
class TovuAudio;

struct FallingUnitInitArgs {
    RoundAnswerPtr answer;
    /// Whether the unit may be heard appearing.
    bool allowSound = false;
};

/// The sounds of a FallingUnit.
class FallingUnitAudio : public Component {
public:
    void PlayShow();
    void PlayFall();
    void PlayFail();
    void PlayUnit(const IContentUnit* unit);
    Promise<> LetVoiceFinish() const;

private:
    Ref<AudioConfig> _showAudio, _fallAudio, _fallenAudio;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(FallingUnitAudio, (Component), (), (), (_showAudio, _fallAudio, _fallenAudio, _tovuAudio))
};

/// A pooled unit that hangs, says itself and falls by its weight. Each fall ends once: in the catcher, where the unit
/// stays, or in the pit, from which it goes back to the pool. Either sends a FallingUnitCaughtBusEvent.
class FallingUnit : public Component,
                    public IFactoryInit<FallingUnitInitArgs>,
                    public IReturnToPoolCallback<FallingUnit>,
                    public IUnitsCatchSensorListener {
public:
    void Init(const FallingUnitInitArgs& args) override;
    void Show();
    Promise<> PrepareFall();
    void Fall();
    /// Switching the fall off also stops the body.
    void EnableFall(bool value);
    bool IsFalling() const { return _isFalling; }

    // These two count only during the fall.
    void EnterCatchSensor(const UnitsCatchSensorArgs& args) override;
    void EnterBottomZone();

    Promise<> Fail();

private:
    void Validate() override;

    Ref<FallingUnitAnimator> _animator;
    Ref<FallingUnitAudio> _audio;
    Ref<Body> _rb;
    /// The gravity scale of the fall.
    float _speed = 2;
    float _prepareDuration = 0.5f;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    IContentUnit* _currentUnit = nullptr;
    bool _allowSound = false, _isFalling = false;

    BOOST_DESCRIBE_CLASS(FallingUnit, (Component), (), (),
                         (_animator, _audio, _rb, _speed, _prepareDuration, _eventBus))
};

class FallingUnitFactory : public PrefabPoolFactoryBehaviour<FallingUnitInitArgs, FallingUnit> {
    BOOST_DESCRIBE_CLASS(FallingUnitFactory, (PrefabPoolFactoryBehaviour), (), (), ())
};

/// The trigger below the field in which a missed unit is lost.
class FallingUnitPit : public Component, public ITriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override;

    BOOST_DESCRIBE_CLASS(FallingUnitPit, (Component), (), (), ())
};

} // namespace Ruridid
