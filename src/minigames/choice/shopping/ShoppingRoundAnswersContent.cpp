/*
 * Deals the right and wrong words for every round of a shopping game from one category. The
 * category's words are sorted by difficulty, a run of them becomes the right answers, and the rest
 * supply the wrong ones. The size check comes before any drawing, because the helpers rely on
 * having enough words. The images and audio are loaded before the rounds are returned.
 */
#include "minigames/choice/shopping/ShoppingRoundAnswersContent.h"

#include "core/util/Collections.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

namespace Ruridid::Minigames::Shopping {

namespace {

using Values = std::vector<std::string>;

/// The category's words, easiest first, each once: a second copy would be dealt as wrong or listed twice.
Values QueryValues(const DifficultyDatabase& dataBase, const std::string& category) {
    const DifficultyDatabase sorted = dataBase.SortedByDifficulty();
    Values values;
    ValueSet seen;
    for (const DifficultyData& row : sorted.GetDifficultyData()) {
        if (row.category != category)
            continue;
        for (const std::string& unit : row.units)
            if (seen.insert(Utf8::ToLower(unit)).second)
                values.push_back(unit);
    }
    return values;
}

Values GetIncorrectList(Values values, const Values& correctValues) {
    // Matches exact spelling, which is enough because both lists come from the same values.
    for (const std::string& value : correctValues)
        std::erase(values, value);
    return values;
}

// Draws without repeats by removing each pick from its own copy. The count must not exceed the
// number of values.
Values GetRandomRange(Values values, int count) {
    Values drawn;
    for (int i = 0; i < count; ++i)
        drawn.push_back(RemoveRandom(values));
    return drawn;
}

/// The values from an index on, topped up at random when they run out.
Values GetCorrectList(long long correctAnswerIndex, int correctCount, const Values& values) {
    Values list;
    for (auto i = std::max(correctAnswerIndex, 0LL); i < std::ssize(values) && int(list.size()) < correctCount; ++i)
        list.push_back(values[size_t(i)]);
    const Values remainder = ShuffleElements(GetIncorrectList(values, list));
    // Needs at least correctCount values in all. With 12 values, a start of 10 and a count of 5,
    // the loop takes the last two and three more come from the other ten.
    list.insert(list.end(), remainder.begin(), remainder.begin() + (correctCount - int(list.size())));
    return list;
}

} // namespace

Promise<std::vector<RoundAnswers>> ShoppingRoundAnswersContent::GetRoundsAsync(RunMinigameArgs args) {
    const std::vector<int> counts = SpreadOverRounds(_correctCount, _roundsCount);
    const DifficultyDatabase& database = _content->RequireDatabase(args.GetDatabase());
    const int index = args.GetContentIndex().GetIndex();
    const int rowsCount = int(database.GetDifficultyData().size());
    const std::string category = GetCategory(index, rowsCount, database);
    const Values values = QueryValues(database, category);

    // Enough for the whole list plus the wrong words of the last round: with 5 right words in the
    // game, 8 items a round and 1 right word in the last round, that is 5 + 7 = 12.
    const int needed = _correctCount + std::max(_totalCount - counts.back(), 0);
    if (int(values.size()) < needed)
        throw ContentError(Format("The category '{0}' of '{1}' has {2} different words, and the shop needs {3}",
                                  category, database.GetId(), values.size(), needed));
    // Each full pass over the rows moves the start on by one game's right words: with 10 rows,
    // index 23 gives 2 * 5 = 10. The 1LL makes the product 64-bit, so a large index does not
    // overflow.
    const Values correctValues = GetCorrectList(1LL * (index / rowsCount) * _correctCount, _correctCount, values);
    const Values incorrectValues = GetIncorrectList(values, correctValues);

    ContentUnitsLoader loader(kImageAndAudio);
    std::vector<RoundAnswers> rounds;
    auto next = correctValues.begin();
    for (const int count : counts) {
        const auto correct = AsUnits(_content->GetWordsByValues(Values(next, next + count)));
        // Drawn afresh from the full wrong list, so a wrong word can return in a later round but
        // not twice in one.
        const auto incorrect =
            AsUnits(_content->GetWordsByValues(GetRandomRange(incorrectValues, _totalCount - count)));
        next += count;
        loader.AddUnits(correct);
        loader.AddUnits(incorrect);
        rounds.push_back({correct, incorrect, {}});
    }
    // The position moves on only now, after the index has been read and the words dealt.
    args.GetContentIndex().MoveIndex(counts.front());
    co_await loader.Run();
    co_return rounds;
}

std::string ShoppingRoundAnswersContent::GetCategory(int contentIndex, int categoriesCount,
                                                     const DifficultyDatabase& database) const {
    const int row = _useRandomCategory ? Random::Shared().Range(0, categoriesCount) : contentIndex;
    return AtWrapped(database.GetDifficultyData(), row, database.GetId()).category;
}

} // namespace Ruridid::Minigames::Shopping
