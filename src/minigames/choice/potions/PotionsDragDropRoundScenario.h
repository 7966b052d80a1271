#pragma once

#include "core/async/Promise.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {
class PhysicsRaycaster;
class TaskSpeaker;
} // namespace Ruridid

namespace Ruridid::Minigames::Potions {

class PotionSlotsController;
class PotionsAnswersAnimator;
class PotionsAnswersDragDropController;

/// One round: deals the potions and the pages, and pours each potion that is given its own page. A run of mistakes
/// shuffles the pages.
class PotionsDragDropRoundScenario : public Component {
public:
    /// Switches input off and starts the spoken task.
    void StartGame();
    Promise<> RunRound(RoundArgs roundArgs);

private:
    void OnCreate() override;
    void OnMistake();
    Promise<> PrepareRound(RoundArgs roundArgs);
    void SetInputEnabled(bool value);
    void RunHint();
    void StopHint();
    void ShuffleContentUnitsCheck();
    Promise<> ShuffleContentUnitsAsync();
    void RunShortTaskForMistake();

    Inject<PotionSlotsController> _potionSlotsController;
    bool _shuffleAnswers = true;
    int _shuffleMistakesCount = 3;
    bool _shortTaskOnMistakes = true;
    Inject<TaskSpeaker> _taskSpeaker;
    Inject<PotionsAnswersDragDropController> _dragDropController;
    Inject<PotionsAnswersAnimator> _animator;
    Inject<PhysicsRaycaster> _raycaster;
    Inject<EventBus> eventBus{MiniGameEventBusBindings::minigameEventBus};
    int _mistakesCounter = 0;
    bool _rightAnswerDone = false;

    BOOST_DESCRIBE_CLASS(PotionsDragDropRoundScenario, (Component), (), (),
                         (_potionSlotsController, _shuffleAnswers, _shuffleMistakesCount, _shortTaskOnMistakes,
                          _taskSpeaker, _dragDropController, _animator, _raycaster, eventBus))
};

} // namespace Ruridid::Minigames::Potions
