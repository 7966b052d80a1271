#pragma once

#include "core/util/Collections.h"
#include "core/util/Range.h"
#include "data/queries/ChooseCorrect.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {

/// What a catching game plays with: the units to ask for, and every answer in the order in which it comes along.
class ContentAnswersRounds {
public:
    ContentAnswersRounds() = default;
    ContentAnswersRounds(std::vector<IContentUnit*> correctUnits, std::vector<RoundAnswerPtr> rounds)
        : _correctUnits(std::move(correctUnits)), _rounds(std::move(rounds)) {}

    const std::vector<IContentUnit*>& GetCorrectUnits() const { return _correctUnits; }
    const std::vector<RoundAnswerPtr>& GetRounds() const { return _rounds; }

private:
    std::vector<IContentUnit*> _correctUnits;
    std::vector<RoundAnswerPtr> _rounds;
};

/// Makes a catching game's stream of answers.
class ContentQueueContent : public Component {
public:
    /// Fails when the content holds no right unit, since such a game could never end.
    virtual Promise<ContentAnswersRounds> QueryAnswers(RunMinigameArgs args, int correctCount) = 0;
    /// Goes round the units in one shuffled order.
    static RingQueue<IContentUnit*> CreateQueue(const std::vector<IContentUnit*>& units);
};

/// Chooses the right and the wrong units of a run, and loads them.
class ContentUnitsQuery : public Component {
public:
    virtual Promise<IChooseCorrectRound> RunQuery(RunMinigameArgs args) = 0;
};

/// A stream in which a few wrong answers, if there are any, follow each right one.
class ContentAnswersQueue : public ContentQueueContent {
public:
    Promise<ContentAnswersRounds> QueryAnswers(RunMinigameArgs args, int correctCount) override;

private:
    RangeInteger _incorrectRange{2, 3};
    Inject<ContentUnitsQuery> _contentUnitsQuery;

    BOOST_DESCRIBE_CLASS(ContentAnswersQueue, (Component), (), (), (_incorrectRange, _contentUnitsQuery))
};

/// A stream of letters that are all right: the lesson's, or a random few in free play.
class ContentAllCorrectAnswersQueue : public ContentQueueContent {
public:
    Promise<ContentAnswersRounds> QueryAnswers(RunMinigameArgs args, int correctCount) override;
    /// With their voices loaded.
    Promise<std::vector<Letter*>> QueryLetters(RunMinigameArgs args);

private:
    int _lettersCount = 5;
    /// Spare answers for each one that counts.
    int _lettersRoundCount = 2;
    bool _fillTaskUnits = false;
    Inject<Content> _content;

    BOOST_DESCRIBE_CLASS(ContentAllCorrectAnswersQueue, (Component), (), (),
                         (_lettersCount, _lettersRoundCount, _fillTaskUnits, _content))
};

/// Takes one row of the run's database: its letters are right, and those that it lists as units are wrong.
class RandomRowLetterQuery : public ContentUnitsQuery {
public:
    /// Moves the run's content position on by one.
    Promise<IChooseCorrectRound> RunQuery(RunMinigameArgs args) override;

    // These throw ContentError when there is no row to take.
    static const DifficultyData& QueryRow(const DifficultyDatabase& dataBase, const RunMinigameArgs& args);
    static const DifficultyData& QueryGameRow(const DifficultyDatabase& dataBase);
    /// Walks the rows of the lesson's letters from the easiest on, and after the last takes any of them.
    static const DifficultyData& QueryTrainerRow(const DifficultyDatabase& dataBase, const RunMinigameArgs& args);
    /// Whether the lists share a value, whatever its case.
    static bool CheckValues(const std::vector<std::string>& values1, const std::vector<std::string>& values2);

private:
    Inject<Content> _content;

    BOOST_DESCRIBE_CLASS(RandomRowLetterQuery, (Component), (), (), (_content))
};

} // namespace Ruridid
