#pragma once

#include "core/async/Promise.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {

class AnswerSlotsBoard;
class AnswersAnimator;
class PhysicsRaycaster;
class TaskSpeaker;

/// How a round of dragged answers takes a mistake: it reports it and says the short task, and after a run of them it
/// shuffles the answers still in play.
class ShufflingRoundScenario : public Component {
protected:
    void OnCreate() override;
    /// Ends the run of mistakes. From then on a shuffle brings no hint.
    void NoteRightAnswer();
    bool IsRightAnswerDone() const { return _rightAnswerDone; }
    void StopHint();

    Inject<TaskSpeaker> _taskSpeaker;
    Inject<PhysicsRaycaster> _raycaster;
    Inject<EventBus> eventBus{MiniGameEventBusBindings::minigameEventBus};

private:
    virtual AnswerSlotsBoard& GetBoard() const = 0;
    virtual AnswersAnimator& GetAnimator() const = 0;
    virtual void RunHint() = 0;

    void OnMistake();
    void ShuffleContentUnitsCheck();
    Promise<> ShuffleContentUnitsAsync();
    void RunShortTaskForMistake();

    bool _shuffleAnswers = true;
    int _shuffleMistakesCount = 3;
    bool _shortTaskOnMistakes = true;

    int _mistakesCounter = 0;
    bool _rightAnswerDone = false;

    BOOST_DESCRIBE_CLASS(ShufflingRoundScenario, (Component), (), (_taskSpeaker, _raycaster, eventBus),
                         (_shuffleAnswers, _shuffleMistakesCount, _shortTaskOnMistakes))
};

} // namespace Ruridid
