/*
 * Prepares every round of a run before play. GetRoundsAsync shares the right answers out over the
 * rounds, chooses a letter for each and has BuildRound turn it into right units, wrong units and
 * the letter's sounds. All of them go into one loader, awaited once at the end. The run's content
 * index decides where BuildRound starts among a letter's units, and it moves on after the last
 * round is built.
 */
#include "minigames/framework/rounds/ChooseCorrectLettersScenarioContent.h"

#include "core/util/Collections.h"
#include "data/content/Content.h"
#include "data/content/ContentUnit.h"
#include "data/content/ContentUnitsLoader.h"
#include "data/content/DifficultyDatabase.h"
#include "data/queries/DatabaseFilters.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "shell/RunArgs.h"

namespace Ruridid {

namespace {

using Values = std::vector<std::string>;

Values First(Values values, int count) {
    values.resize(std::clamp(count, 0, int(values.size())));
    return values;
}

// `letter` must already be in lower case, as only the rows' letters are folded here;
// GetRoundsAsync sees to that. A unit listed in two matching rows comes twice.
Values ValuesOfLetter(const DifficultyDatabase& database, const std::string& letter) {
    const DifficultyDatabase sorted = database.SortedByDifficulty();
    Values values;
    for (const DifficultyData& row : sorted.GetDifficultyData())
        if (std::ranges::any_of(row.letters, [&](const std::string& own) { return Utf8::ToLower(own) == letter; }))
            values.insert(values.end(), row.units.begin(), row.units.end());
    return values;
}

/// `count` values from `index` on, topped up at random from the others.
Values Pick(Values values, int index, int count) {
    // From a b c d e, index 3 and count 3 pick d and e, then one of a, b and c. An index past the
    // end leaves the whole pick to chance.
    const auto from = values.begin() + std::clamp(index, 0, int(values.size()));
    Values picked = First({from, values.end()}, count);
    // Without this the top-up could draw the same entries again.
    for (const std::string& value : picked)
        values.erase(std::ranges::find(values, value));
    Shuffle(values);
    std::ranges::move(First(std::move(values), count - int(picked.size())), std::back_inserter(picked));
    return picked;
}

} // namespace

Promise<std::vector<RoundAnswers>> ChooseCorrectLettersScenarioContent::GetRoundsAsync(RunMinigameArgs args) {
    const std::vector<int> counts = SpreadOverRounds(_correctCount, _roundsCount);
    const DifficultyDatabase& database = _content->RequireDatabase(args.GetDatabase());
    const Values letters = args.GetRunMode() == MinigameMode::Trainer
                               ? args.GetLetters()
                               : First(ShuffleElements(database.GetLettersOrder()), _roundsCount);
    if (letters.empty())
        throw ContentError(Format("The game '{0}' has no letters to ask", args.GetGameId()));

    ContentUnitsLoader loader(ImportContentRequirements::Image | ImportContentRequirements::Audio);
    std::vector<RoundAnswers> rounds;
    for (int i = 0; i < _roundsCount; ++i) {
        // When letters run short they start over: two letters in three rounds give first, second,
        // first.
        rounds.push_back(BuildRound(args, database, Utf8::ToLower(letters[i % letters.size()]), counts[i]));
        for (const RoundAnswerPtr& answer : rounds.back().GetAll())
            loader.AddUnit(*answer->GetUnit());
        loader.AddUnits(rounds.back().GetTaskUnits());
    }
    // Five right answers over three rounds are 2, 2, 1, so the index moves by 2, the largest
    // share. Moving it inside the loop would give the later rounds another start.
    args.GetContentIndex().MoveIndex(counts.front());
    co_await loader.Run();
    co_return rounds;
}

RoundAnswers ChooseCorrectLettersScenarioContent::BuildRound(const RunMinigameArgs& args,
                                                             const DifficultyDatabase& database,
                                                             const std::string& letter, int correctCount) const {
    const Letter* taskLetter = _content->GetLetterByValue(letter);
    if (!taskLetter)
        throw ContentError(Format("There is no letter '{0}'", letter));

    const Values incorrectValues =
        ShuffleElements(ContentValues::LetterFilter(letter, true, true).Filter(database.GetUnits()));
    const Values correctValues =
        Pick(ValuesOfLetter(database, letter), args.GetContentIndex().GetIndex(), correctCount);

    const MinigameContentMode mode = Content::GetContentModeByDataBase(database, args.GetContentMode());
    const auto correct = AsUnits(_content->GetUnitsValues(mode, correctValues));
    // A round may be due no right answers, as when 2 are spread over 3 rounds, and that is not an
    // error.
    if (correct.empty() && correctCount > 0)
        throw ContentError(Format("The database '{0}' has nothing with the letter '{1}'", database.GetId(), letter));
    // With 7 in total and 2 right, up to 5 wrong ones follow; a negative difference gives none.
    return {correct, AsUnits(_content->GetUnitsValues(mode, First(incorrectValues, _totalCount - correctCount))),
            AsUnits(taskLetter->GetLetterSounds())};
}

} // namespace Ruridid
