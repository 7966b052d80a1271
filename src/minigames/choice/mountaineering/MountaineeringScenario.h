#pragma once

#include "minigames/framework/rounds/MinigameChooseCorrectScenario.h"

namespace Ruridid::Minigames::Mountaineering {

class GameStateController;
class MountaineeringInstructorController;
class MountaineeringTaskController;

/// The instructor shows and says a syllable or a word, and the child finds it among others. A right answer takes the
/// climbers a step up, the last one to the summit; a wrong one takes them a step down, and the round is asked again.
class MountaineeringScenario : public MinigameChooseCorrectScenario<> {
    IContentChooseCorrect& GetContent() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(ChooseCorrectRoundArgs roundArgs) override;
    Promise<> OnFinishGame() override;
    /// Gives whether the choice was right.
    Promise<bool> Ask(ChooseCorrectRoundArgs roundArgs, bool mistake);

    int _unitLengthLimit = 5;
    Ref<GameStateController> _stateController;
    Ref<MountaineeringTaskController> _taskController;
    Ref<MountaineeringInstructorController> _instructor;
    float _outroTimer = 4;

    BOOST_DESCRIBE_CLASS(MountaineeringScenario, (MinigameChooseCorrectScenario), (), (),
                         (_unitLengthLimit, _stateController, _taskController, _instructor, _outroTimer))
};

} // namespace Ruridid::Minigames::Mountaineering
