#pragma once

#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"

namespace Ruridid {
class Content;
class DifficultyDatabase;
} // namespace Ruridid

namespace Ruridid::Minigames::Potions {

class Pot;
class PotionsDragDropRoundScenario;

/// Draws the right answers of the whole game, all different, and deals each round's wrong answers from the other
/// rounds'. A database too small for the rounds fails the load.
class PotionsRoundAnswersContent : public RoundAnswersContent {
public:
    Promise<std::vector<RoundAnswers>> GetRoundsAsync(RunMinigameArgs args) override;
    /// The values of the lesson's letter, a gameful further on at each play and at random once they run out. A letter
    /// with too few is topped up from the start of the database.
    std::vector<std::string> QueryTrainerValues(const DifficultyDatabase& database, const RunMinigameArgs& args) const;

private:
    using Units = std::vector<IContentUnit*>;

    Promise<std::vector<RoundAnswers>> GetRoundsGameAsync(RunMinigameArgs args);
    Promise<std::vector<RoundAnswers>> GetRoundsTrainerAsync(RunMinigameArgs args);
    Units QueryUnits(const std::vector<std::string>& values, MinigameContentMode mode) const;
    Promise<std::vector<RoundAnswers>> DealAsync(Units correct, Units extra, std::string database);
    int QuestionsCount() const { return _roundsCount * _correctCountPerRound; }

    int _roundsCount = 2;
    /// The pages of a round, right and wrong together.
    int _answersCount = 7;
    int _correctCountPerRound = 4;
    Inject<Content> _content;

    BOOST_DESCRIBE_CLASS(PotionsRoundAnswersContent, (Component), (), (),
                         (_roundsCount, _answersCount, _correctCountPerRound, _content))
};

/// Each potion says a letter, a syllable or a word when tapped; the child drags the page on which that is written onto
/// it, and the potion is poured into the pot.
class PotionsScenario : public ChooseCorrectLettersScenario {
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;
    Promise<> OnFinishGame() override;

    Inject<PotionsDragDropRoundScenario> _roundScenario;
    Inject<Pot> _pot;

    BOOST_DESCRIBE_CLASS(PotionsScenario, (ChooseCorrectLettersScenario), (), (), (_roundScenario, _pot))
};

} // namespace Ruridid::Minigames::Potions
