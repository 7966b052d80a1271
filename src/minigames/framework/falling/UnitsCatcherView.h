#pragma once

#include "engine/animation/Ease.h"
#include "minigames/framework/falling/UnitsCatcher.h"

namespace Ruridid {

class AudioConfig;
class BoolAnimator;
class ContentUnitTextView;
class ParticlesTrigger;
class TovuAudio;

/// The label that shows a caught unit for a moment.
class UnitsCatcherText : public Component {
public:
    Promise<> Show(IContentUnit* unit);

private:
    float _showTime = 1;
    Ref<BoolAnimator> _visibleAnimator;
    Ref<ContentUnitTextView> _text;

    BOOST_DESCRIBE_CLASS(UnitsCatcherText, (Component), (), (), (_showTime, _visibleAnimator, _text))
};

/// The movements with which the full catcher is presented.
class UnitsCatcherTween : public Component {
public:
    Promise<> MoveTo(Vec3 position);
    Promise<> IncreaseScale();

private:
    float _moveDuration = 1;
    Ease _moveEasing = Ease::InOutCubic;
    float _scaleDuration = 1, _scaleModifier = 1.3f;
    Ease _scaleEasing = Ease::OutBack;

    BOOST_DESCRIBE_CLASS(UnitsCatcherTween, (Component), (), (),
                         (_moveDuration, _moveEasing, _scaleDuration, _scaleModifier, _scaleEasing))
};

/// The catcher as a whole, beside its UnitsCatcher and UnitsCatchSensor: labels each catch, and shows itself off.
class UnitsCatcherView : public Component {
public:
    UnitsCatcher& GetCatcher() const { return Object().Get<UnitsCatcher>(); }
    UnitsCatchSensor& GetSensor() const { return Object().Get<UnitsCatchSensor>(); }
    /// An inactive catcher neither follows the finger nor catches.
    void SetActive(bool value);
    Promise<> ShowFinish(Vec3 centerPoint);

private:
    void Validate() override;
    void OnCreate() override;
    void OnCaught(const FallingUnitCaughtBusEvent& event);

    Ref<UnitsCatcherText> _text;
    Ref<UnitsCatcherTween> _tween;
    Ref<ParticlesTrigger> _effect;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(UnitsCatcherView, (Component), (), (), (_text, _tween, _effect, _eventBus))
};

/// The end of a falling-units game: the full catcher comes to the middle.
class FallingUnitGameFinish : public Component {
public:
    Promise<> Play();

private:
    Ref<UnitsCatcherView> _unitsCatcherView;
    Ref<SceneObject> _centerPoint;
    float _finishDelay = 0;
    Ref<AudioConfig> _catcherApplySound;
    Inject<TovuAudio> _audio;

    BOOST_DESCRIBE_CLASS(FallingUnitGameFinish, (Component), (), (),
                         (_unitsCatcherView, _centerPoint, _finishDelay, _catcherApplySound, _audio))
};

} // namespace Ruridid
