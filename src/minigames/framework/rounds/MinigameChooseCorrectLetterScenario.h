#pragma once

#include "data/queries/LetterChooseCorrect.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {

/// A minigame about one letter. Each round is dealt as it starts: a right answer comes only once in a run, while the
/// wrong ones come back. Short content gives fewer answers; content with no right answer fails the load.
class MinigameChooseCorrectLetterScenario : public MinigameContentScenario<GameContentLetterChooseCorrect> {
public:
    /// The number of answers in a round.
    int TotalCount() const { return _incorrectCount + 1; }

protected:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    virtual Promise<> OnStartGame() { return {}; }
    virtual Promise<> OnFinishGame() { return {}; }
    virtual Promise<> OnRunRound(RoundArgs roundArgs) = 0;

    /// A round with up to so many of the right answers that are left.
    RoundAnswers CreateRound(int countPerRound);

    /// The letter's sounds.
    std::vector<IContentUnit*> taskUnits;
    ChooseCorrectLetterContent content;

private:
    int _roundsCount = 3;
    /// For the whole run.
    int _correctCount = 5;
    int _incorrectCount = 6;
    std::vector<IContentUnit*> _correctList, _incorrectList;
    /// The right answers of each round.
    std::vector<int> _roundCounts;

    BOOST_DESCRIBE_CLASS(MinigameChooseCorrectLetterScenario, (MinigameContentScenario), (), (),
                         (_roundsCount, _correctCount, _incorrectCount))
};

} // namespace Ruridid
