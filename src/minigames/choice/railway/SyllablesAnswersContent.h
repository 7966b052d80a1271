#pragma once

#include "core/util/Range.h"
#include "data/content/Content.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid::Minigames::Railway {

/// Deals rounds that each ask which words have a syllable. It draws on the whole database, whatever the lesson's
/// letters and the content position.
class SyllablesAnswersContent : public RoundAnswersContent {
public:
    /// A small database gives fewer answers; one with fewer syllables than rounds fails.
    Promise<std::vector<RoundAnswers>> GetRoundsAsync(RunMinigameArgs args) override;

private:
    std::vector<int> GetCorrectCountInRoundList() const;
    std::vector<Syllable*> GetSyllablesFromWords(const std::vector<Word*>& words) const;

    int _roundsCount = 3;
    /// Right words in the whole game.
    int _correctCount = 5;
    /// Words in each round, right and wrong together.
    int _totalCount = 8;
    /// In characters.
    RangeInteger _syllableLengthRange{2, 4};
    Inject<Content> _content;

    BOOST_DESCRIBE_CLASS(SyllablesAnswersContent, (Component), (), (),
                         (_roundsCount, _correctCount, _totalCount, _syllableLengthRange, _content))
};

} // namespace Ruridid::Minigames::Railway
