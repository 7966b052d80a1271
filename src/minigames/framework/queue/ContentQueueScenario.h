#pragma once

#include "minigames/framework/MinigameScenario.h"
#include "minigames/framework/queue/ContentQueueEvents.h"
#include "minigames/framework/queue/ContentQueues.h"

namespace Ruridid {

class ContentQueueUnitSpawner;
class ContentUnitsTextView;
class FallingUnitGameFinish;
class FallingUnitsController;
class PhysicsRaycaster;
class TaskSpeaker;
class TovuAudio;

/// The closing animation of a ContentQueueScenario.
class ContentQueueScenarioFinish : public Component {
public:
    /// It is given the units that were to be caught.
    virtual Promise<> Play(std::vector<IContentUnit*> contentUnits) = 0;
};

/// A catching game in which right and wrong units stream in side by side. Each right one caught ends a round.
class ContentQueueScenario : public MinigameScenario {
    void OnCreate() override;
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    void OnUnitWillFall(const UnitWillFallBusEvent& event);
    void OnCatcherInput();

    int _roundsCount = 10;
    Ref<ContentQueueContent> _contentQueue;
    Ref<ContentQueueUnitSpawner> _unitSpawner;
    Ref<TaskSpeaker> _taskSpeaker;
    float _hintDelay = 0.3f, _startDelay = 0.3f;
    Ref<PhysicsRaycaster> _raycaster;
    Ref<TovuSpline> _hintPath;
    Ref<ContentUnitsTextView> _textView;
    Ref<ContentQueueScenarioFinish> _finish;
    Inject<TovuAudio> _tovuAudio;

    std::vector<RoundAnswerPtr> _answers;
    std::vector<IContentUnit*> _correctAnswers;
    bool _inputUsed = false;

    BOOST_DESCRIBE_CLASS(ContentQueueScenario, (MinigameScenario), (), (),
                         (_roundsCount, _contentQueue, _unitSpawner, _taskSpeaker, _hintDelay, _startDelay, _raycaster,
                          _hintPath, _textView, _finish, _tovuAudio))
};

/// A catching game in which one unit falls at a time. Any catch ends the round, and a miss starts it again.
class ContentQueueScenarioNew : public MinigameScenario {
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    int _roundsCount = 10;
    Ref<ContentQueueContent> _contentQueue;
    Ref<FallingUnitsController> _controller;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<PhysicsRaycaster> _raycaster;
    Ref<FallingUnitGameFinish> _finish;

    BOOST_DESCRIBE_CLASS(ContentQueueScenarioNew, (MinigameScenario), (), (),
                         (_roundsCount, _contentQueue, _controller, _taskSpeaker, _raycaster, _finish))
};

/// Shows how to move the catcher, from the start of the game until the child does.
class CatcherHintHandler : public Component {
    void OnCreate() override;

    Ref<TovuSpline> _hintPath;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(CatcherHintHandler, (Component), (), (), (_hintPath, _eventBus))
};

} // namespace Ruridid
