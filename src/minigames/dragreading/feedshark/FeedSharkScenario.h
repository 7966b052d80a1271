#pragma once

#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"
#include "minigames/framework/rounds/MinigameChooseCorrectLetterScenario.h"

namespace Ruridid {
class AnswersDragDropRoundScenario;
}

namespace Ruridid::Minigames::FeedShark {

/// Rounds of answers about one letter, which come out of shells and which the child feeds to the shark.
class FeedSharkScenario : public MinigameChooseCorrectLetterScenario {
private:
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;

    Ref<AnswersDragDropRoundScenario> _roundScenario;

    BOOST_DESCRIBE_CLASS(FeedSharkScenario, (MinigameChooseCorrectLetterScenario), (), (), (_roundScenario))
};

/// The same with a letter of its own in each round, as the scene's source of rounds deals them.
class FeedSharkScenarioFruits : public ChooseCorrectLettersScenario {
private:
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;

    Ref<AnswersDragDropRoundScenario> _roundScenario;

    BOOST_DESCRIBE_CLASS(FeedSharkScenarioFruits, (ChooseCorrectLettersScenario), (), (), (_roundScenario))
};

} // namespace Ruridid::Minigames::FeedShark
