#pragma once

#include "minigames/choice/stars/Star.h"
#include "minigames/choice/stars/StarsEvents.h"
#include "minigames/framework/MinigameScenario.h"
#include "minigames/framework/queue/ContentQueues.h"

namespace Ruridid {
class PhysicsRaycaster;
class TaskSpeaker;
} // namespace Ruridid

namespace Ruridid::Minigames::Stars {

/// The little films before and after the game.
class CutScenesAnimator : public Component {
public:
    Promise<> RunStart();
    Promise<> RunFinish();
    void SetContentUnit(IContentUnit* unit);

private:
    Ref<TriggerAnimator> _startAnimator, _finishAnimator;
    Ref<ContentUnitChildViews> _contentUnitChildViews;

    BOOST_DESCRIBE_CLASS(CutScenesAnimator, (Component), (), (),
                         (_startAnimator, _finishAnimator, _contentUnitChildViews))
};

/// Points the finger at resting right stars, until it is told to stop for good.
class StarsHintController : public Component {
    void OnCreate() override;
    void OnRunHint(const RunStarsHintArgs& event);
    void OnStopHint(const StopStarsHintArgs& event);

    Inject<VirtualFingerController> _virtualFinger;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    bool _disabled = false;

    BOOST_DESCRIBE_CLASS(StarsHintController, (Component), (), (), (_virtualFinger, _eventBus, _disabled))
};

/// Stars with letters fly by, and the child taps the right ones into a hat, one for each round. They can be caught
/// while the task is still being spoken, but count only after it.
class StarsScenario : public MinigameScenario {
    void Validate() override;
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    int _roundsCount = 0;
    Ref<ContentQueueContent> _contentQueue;
    Ref<StarSpawner> _starSpawner;
    Ref<Hat> _hat;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<PhysicsRaycaster> _raycaster;
    Ref<CutScenesAnimator> _cutScenes;
    float _hintDelay = 0.3f, _startDelay = 0.3f, _finishDelay = 0.5f, _completeDelay = 0.3f;
    ContentAnswersRounds _rounds;

    BOOST_DESCRIBE_CLASS(StarsScenario, (MinigameScenario), (), (),
                         (_roundsCount, _contentQueue, _starSpawner, _hat, _taskSpeaker, _raycaster, _cutScenes,
                          _hintDelay, _startDelay, _finishDelay, _completeDelay))
};

} // namespace Ruridid::Minigames::Stars
