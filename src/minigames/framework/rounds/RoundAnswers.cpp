/*
 * Wraps a round's units as answers and works out how many right ones each round gets.
 */
#include "minigames/framework/rounds/RoundAnswers.h"

#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"

namespace Ruridid {

RoundAnswers::RoundAnswers(const std::vector<IContentUnit*>& correct, const std::vector<IContentUnit*>& incorrect,
                           std::vector<IContentUnit*> taskUnits)
    : _taskUnits(std::move(taskUnits)) {
    // Each answer goes into two lists as one shared object; running this loop first puts the right
    // ones at the front of _all.
    for (IContentUnit* unit : correct)
        _all.push_back(_correct.emplace_back(std::make_shared<RoundAnswer>(unit, true)));
    for (IContentUnit* unit : incorrect)
        _all.push_back(_incorrect.emplace_back(std::make_shared<RoundAnswer>(unit, false)));
}

std::vector<RoundAnswerPtr> RoundAnswers::GetAllShuffle() const {
    return ShuffleElements(_all);
}

std::vector<int> SpreadOverRounds(int correctCount, int roundsCount) {
    if (roundsCount <= 0)
        throw ContentError("A game needs at least one round");
    std::vector<int> counts;
    // 5 over 3 is 1 each with 2 left over, giving 2, 2, 1; 2 over 3 gives 1, 1, 0.
    for (int i = 0; i < roundsCount; ++i)
        counts.push_back(correctCount / roundsCount + (i < correctCount % roundsCount ? 1 : 0));
    return counts;
}

} // namespace Ruridid
