#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "shell/RunArgs.h"

namespace Ruridid {

class IContentUnit;

/// One thing that a round offers, and whether choosing it is right.
class RoundAnswer {
public:
    RoundAnswer(IContentUnit* unit, bool isCorrect) : _unit(unit), _isCorrect(isCorrect) {}

    IContentUnit* GetUnit() const { return _unit; }
    bool IsCorrect() const { return _isCorrect; }

private:
    IContentUnit* _unit;
    bool _isCorrect;
};

/// An answer is one object wherever it is listed, so two answers with the same unit can be told apart.
using RoundAnswerPtr = std::shared_ptr<const RoundAnswer>;

/// The answers of one round, and the units that the round asks about. Copies share the answers.
class RoundAnswers {
public:
    RoundAnswers() = default;
    RoundAnswers(const std::vector<IContentUnit*>& correct, const std::vector<IContentUnit*>& incorrect,
                 std::vector<IContentUnit*> taskUnits);

    const std::vector<IContentUnit*>& GetTaskUnits() const { return _taskUnits; }
    const std::vector<RoundAnswerPtr>& GetCorrect() const { return _correct; }
    const std::vector<RoundAnswerPtr>& GetIncorrect() const { return _incorrect; }
    /// The correct ones first.
    const std::vector<RoundAnswerPtr>& GetAll() const { return _all; }
    /// In a new order at every call.
    std::vector<RoundAnswerPtr> GetAllShuffle() const;

private:
    std::vector<IContentUnit*> _taskUnits;
    std::vector<RoundAnswerPtr> _correct, _incorrect, _all;
};

struct RoundArgs {
    int index = 0;
    RoundAnswers answers;
};

/// A source of a whole game's rounds.
class RoundAnswersContent : public Component {
public:
    /// In playing order, with their pictures and sounds loaded.
    virtual Promise<std::vector<RoundAnswers>> GetRoundsAsync(RunMinigameArgs args) = 0;
};

/// Spreads right answers over rounds as evenly as can be, the earlier rounds taking what is left over. Throws
/// ContentError when there are no rounds.
std::vector<int> SpreadOverRounds(int correctCount, int roundsCount);

} // namespace Ruridid
