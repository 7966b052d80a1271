#pragma once

#include "minigames/framework/rounds/MinigameChooseCorrectLetterScenario.h"

namespace Ruridid {
class TaskSpeaker;
}

namespace Ruridid::Minigames::ChestLetters {

class DragWordRoundController;
class DragWordView;

/// For developers: rounds of word cards dealt by a DragWordRoundController, which no game of the course drives. Its
/// verdicts become the minigame's events, and a third mistake in a row shuffles the cards that are left.
class DragWordFixtureScenario : public MinigameChooseCorrectLetterScenario {
private:
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;
    void OnAnswer(bool correct);

    Ref<DragWordRoundController> _roundController;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<SceneObject> _hintTarget;
    int _shuffleMistakesCount = 3;
    int _mistakes = 0;

    BOOST_DESCRIBE_CLASS(DragWordFixtureScenario, (MinigameChooseCorrectLetterScenario), (), (),
                         (_roundController, _taskSpeaker, _hintTarget, _shuffleMistakesCount))
};

} // namespace Ruridid::Minigames::ChestLetters
