#pragma once

#include "minigames/framework/rounds/MinigameChooseCorrectLetterScenario.h"

namespace Ruridid {
class AnswersDragDropController;
class AnswersDragDropRoundScenario;
} // namespace Ruridid

namespace Ruridid::Minigames::Island {

/// Rounds of pictures about one letter, which the child carries onto an island; the island sails nearer and grows
/// after each round.
class IslandScenario : public MinigameChooseCorrectLetterScenario {
private:
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;

    Ref<AnswersDragDropRoundScenario> _roundScenario;
    Ref<AnswersDragDropController> _dragDropController;

    BOOST_DESCRIBE_CLASS(IslandScenario, (MinigameChooseCorrectLetterScenario), (), (),
                         (_roundScenario, _dragDropController))
};

} // namespace Ruridid::Minigames::Island
