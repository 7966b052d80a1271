#pragma once

#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"

namespace Ruridid {
class AnswersDragDropRoundScenario;
}

namespace Ruridid::Minigames::Shopping {

class Board;

/// The shop: the child reads a list, and puts what is on it into the trolley.
class ShoppingScenario : public ChooseCorrectLettersScenario {
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;
    Promise<> OnFinishGame() override;

    Ref<AnswersDragDropRoundScenario> _roundScenario;
    Ref<Board> _board;

    BOOST_DESCRIBE_CLASS(ShoppingScenario, (ChooseCorrectLettersScenario), (), (), (_roundScenario, _board))
};

} // namespace Ruridid::Minigames::Shopping
