#pragma once

#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/answers/AnswersAnimator.h"
#include "minigames/framework/answers/AnswersDragDropController.h"

namespace Ruridid {

class PhysicsRaycaster;
class TaskSpeaker;

/// One round of a drag-the-right-answer game, which the game's scenario runs again and again. It reports drops on the
/// minigame bus, offers the drag hint until the first right one, and shuffles the board after a run of mistakes.
class AnswersDragDropRoundScenario : public Component {
public:
    void SetTaskUnits(std::vector<IContentUnit*> taskUnits);
    /// Starts the spoken task, and completes without waiting for it.
    Promise<> StartGame();
    void StopGame() { SetTaskSpeakerVisible(false); }
    void SetTaskSpeakerVisible(bool value);
    /// Where the drag hint ends. A round cannot run without one.
    void SetHintTarget(Ref<SceneObject> target) { _hintTarget = target; }
    /// Completes when every right answer has been dropped and the rest are hidden. It leaves the raycaster off.
    Promise<> RunRound(RoundArgs roundArgs);

private:
    void OnCreate() override;
    void OnSuccess(AnswerDragDropSlot&);
    void OnMistake(AnswerDragDropSlot&);
    void RunHint();
    Promise<> ShuffleContentUnitsAsync();

    Inject<TaskSpeaker> _taskSpeaker;
    bool _autoShowTaskSpeaker = true;
    bool _sayShortTaskOnRound = false;

    bool _shuffleAnswers = true;
    int _shuffleMistakesCount = 3;
    bool _shortTaskOnMistakes = true;

    Inject<AnswersDragDropController> _dragDropController;
    Inject<AnswersAnimator> _animator;
    Inject<PhysicsRaycaster> _raycaster;
    Ref<SceneObject> _hintTarget;
    Inject<EventBus> eventBus{MiniGameEventBusBindings::minigameEventBus};

    int _mistakesCounter = 0;
    bool _hintStopped = false;

    BOOST_DESCRIBE_CLASS(AnswersDragDropRoundScenario, (Component), (), (),
                         (_taskSpeaker, _autoShowTaskSpeaker, _sayShortTaskOnRound, _shuffleAnswers,
                          _shuffleMistakesCount, _shortTaskOnMistakes, _dragDropController, _animator, _raycaster,
                          _hintTarget, eventBus))
};

} // namespace Ruridid
