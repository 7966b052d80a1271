#pragma once

#include "data/queries/LetterChooseCorrect.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class TaskSpeaker;
}

namespace Ruridid::Minigames::ByTheCells {

class BoardView;
class FactoriesConfigurator;
class PlayerCell;
class TemplatesFactory;

/// A board of pictures with a hero and the hero's goal: the child moves the hero along the path of pictures with the
/// letter, one cell a round.
class ByTheCellsScenario : public MinigameContentScenario<GameContentLetterChooseCorrect> {
public:
    void RunHint();
    void StopHint();

private:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    Ref<FactoriesConfigurator> _factoriesConfigurator;
    Ref<TemplatesFactory> _templatesFactory;
    Ref<PlayerCell> _playerCell;
    int _roundCount = 5;
    int _incorrectCount = 8;
    Ref<BoardView> _boardView;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<TaskSpeaker> _appearanceSound;
    float smallWait = 0.5f, bigWait = 1;
    std::vector<IContentUnit*> _taskUnits;
    /// The steps played, whatever the rounds reported.
    int q = 5;

    BOOST_DESCRIBE_CLASS(ByTheCellsScenario, (MinigameContentScenario), (RunHint, StopHint), (),
                         (_factoriesConfigurator, _templatesFactory, _playerCell, _roundCount, _incorrectCount,
                          _boardView, _taskSpeaker, _appearanceSound, smallWait, bigWait))
};

} // namespace Ruridid::Minigames::ByTheCells
