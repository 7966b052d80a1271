#pragma once

#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {

class Content;
class DifficultyDatabase;

/// The usual source of rounds: each is about one letter, with units that have it as the right answers and units with
/// neither it nor its vowel pair as the wrong ones. From run to run it walks a letter's units from the easiest on.
/// Short content gives fewer answers; a letter with no right answer fails the load.
class ChooseCorrectLettersScenarioContent : public RoundAnswersContent {
public:
    Promise<std::vector<RoundAnswers>> GetRoundsAsync(RunMinigameArgs args) override;

private:
    RoundAnswers BuildRound(const RunMinigameArgs& args, const DifficultyDatabase& database, const std::string& letter,
                            int correctCount) const;

    int _roundsCount = 3;
    /// For the whole run.
    int _correctCount = 5;
    /// The answers in a round, right and wrong together.
    int _totalCount = 7;
    Inject<Content> _content;

    BOOST_DESCRIBE_CLASS(ChooseCorrectLettersScenarioContent, (Component), (), (),
                         (_roundsCount, _correctCount, _totalCount, _content))
};

} // namespace Ruridid
