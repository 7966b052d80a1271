#pragma once

#include "minigames/framework/falling/FallAnimators.h"
#include "minigames/framework/falling/UnitsCatcher.h"
#include "minigames/framework/queue/ContentQueueUnitSpawner.h"

namespace Ruridid {

class AudioConfig;
class TovuAudio;

/// The life of a queued unit that hangs on its spawn point and then drops straight down. Caught, a right one stays in
/// the catcher, while a wrong one is a mistake and falls on. Only the drop itself can be caught, and only once.
class ContentUnitFallLifeCycle : public ContentUnitLifeCycle, public IUnitsCatchSensorListener {
public:
    void Show() override;
    Promise<ContentUnitLifeStatus> Run() override;
    void EnterCatchSensor(const UnitsCatchSensorArgs& sensorArgs) override;

private:
    void OnUpdate() override;
    Promise<> DropAsync();

    RangeFloat _prepareDelay{0.5f, 1};
    float _prepareDuration = 0.5f, _fallDuration = 0.5f, _failDuration = 0.3f, _fallenDuration = 0.5f,
          _hiddenDelay = 0.2f;
    Ref<ContentUnitFallAnimator> _animator;
    /// Whether any unit that is not caught is a mistake, be it right or wrong.
    bool _mistakeOnFall = false;
    Ref<AudioConfig> _showAudio, _fallAudio, _fallenAudio;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<TovuAudio> _tovuAudio;

    /// Followed while the unit hangs.
    Ref<SceneObject> _spawnPoint;
    bool _isFalling = false, _contact = false, _isCorrect = false;
    IContentUnit* _contentUnit = nullptr;

    BOOST_DESCRIBE_CLASS(ContentUnitFallLifeCycle, (Component), (), (),
                         (_prepareDelay, _prepareDuration, _fallDuration, _failDuration, _fallenDuration, _hiddenDelay,
                          _animator, _mistakeOnFall, _showAudio, _fallAudio, _fallenAudio, _eventBus, _tovuAudio))
};

} // namespace Ruridid
