/*
 * Builds the answer streams of the catching games and picks the content behind them. QueryAnswers
 * gets units that are already chosen and loaded, refuses an empty set of right ones, shuffles them
 * into a ring and draws from it until there are enough answers. The mixed stream takes its units
 * from an injected query, such as the one here that picks a database row; the all-right stream
 * picks its own letters. Trainer runs follow the lesson's letters, other runs draw at random.
 */
#include "minigames/framework/queue/ContentQueues.h"

#include "data/content/Content.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

#include <algorithm>

namespace Ruridid {

namespace {

void RequireRightUnits(const std::vector<IContentUnit*>& units, const RunMinigameArgs& args) {
    if (units.empty())
        throw ContentError(Format("the game \"{0}\" has no right answer to offer", args.GetGameId()));
}

} // namespace

// One shuffle serves the whole ring, so a unit comes back after all the others have had their
// turn: three units drawn seven times give, say, B C A B C A B.
RingQueue<IContentUnit*> ContentQueueContent::CreateQueue(const std::vector<IContentUnit*>& units) {
    return RingQueue(ShuffleElements(units));
}

Promise<ContentAnswersRounds> ContentAnswersQueue::QueryAnswers(RunMinigameArgs args, int correctCount) {
    const IChooseCorrectRound units = co_await _contentUnitsQuery->RunQuery(args);
    RequireRightUnits(units.correctUnits, args);
    auto correct = CreateQueue(units.correctUnits);
    auto incorrect = CreateQueue(units.incorrectUnits);

    std::vector<RoundAnswerPtr> answers;
    for (int i = 0; i < correctCount; ++i) {
        answers.push_back(std::make_shared<RoundAnswer>(correct.Dequeue(), true));
        // The number of wrong answers is drawn once for each right one, so two right answers with
        // the default 2 to 3 bring four to six wrong ones. With no wrong units it is 0, which
        // keeps Dequeue off an empty ring.
        for (int left = incorrect.Count() > 0 ? _incorrectRange.RandomInclusive() : 0; left > 0; --left)
            answers.push_back(std::make_shared<RoundAnswer>(incorrect.Dequeue(), false));
    }
    co_return ContentAnswersRounds(units.correctUnits, std::move(answers));
}

Promise<ContentAnswersRounds> ContentAllCorrectAnswersQueue::QueryAnswers(RunMinigameArgs args, int correctCount) {
    std::vector<IContentUnit*> letters = AsUnits(co_await QueryLetters(args));
    RequireRightUnits(letters, args);
    auto queue = CreateQueue(letters);

    std::vector<RoundAnswerPtr> answers;
    // With the default of 2 spare answers, a correctCount of 5 gives 5 * (1 + 2) = 15.
    for (int i = 0; i < correctCount * (1 + _lettersRoundCount); ++i)
        answers.push_back(std::make_shared<RoundAnswer>(queue.Dequeue(), true));
    // The answers hold their own unit pointers, so this empties just the list of units to ask for.
    if (!_fillTaskUnits)
        letters.clear();
    co_return ContentAnswersRounds(std::move(letters), std::move(answers));
}

Promise<std::vector<Letter*>> ContentAllCorrectAnswersQueue::QueryLetters(RunMinigameArgs args) {
    std::vector<std::string> values = args.GetLetters();
    if (args.GetRunMode() != MinigameMode::Trainer) {
        values = ShuffleElements(Content::GetLettersOrder());
        // The clamp keeps resize from adding empty strings when there are fewer letters than
        // _lettersCount.
        values.resize(std::clamp(_lettersCount, 0, int(values.size())));
    }
    const std::vector<Letter*> letters = _content->GetLettersByValues(values);
    ContentUnitsLoader loader(ImportContentRequirements::Audio, letters);
    co_await loader.Run();
    co_return letters;
}

Promise<IChooseCorrectRound> RandomRowLetterQuery::RunQuery(RunMinigameArgs args) {
    const DifficultyData& row = QueryRow(_content->RequireDatabase(args.GetDatabase()), args);
    // Must follow QueryRow, which reads the position in a trainer run; moving first would skip the
    // easiest row.
    args.GetContentIndex().MoveIndex(1);

    const IChooseCorrectRound round{AsUnits(_content->GetLettersByValues(row.letters)),
                                    AsUnits(_content->GetLettersByValues(row.units))};
    ContentUnitsLoader loader(ImportContentRequirements::Audio, round.correctUnits);
    loader.AddUnits(round.incorrectUnits);
    co_await loader.Run();
    co_return round;
}

const DifficultyData& RandomRowLetterQuery::QueryRow(const DifficultyDatabase& dataBase, const RunMinigameArgs& args) {
    return args.GetRunMode() == MinigameMode::Trainer ? QueryTrainerRow(dataBase, args) : QueryGameRow(dataBase);
}

const DifficultyData& RandomRowLetterQuery::QueryGameRow(const DifficultyDatabase& dataBase) {
    const auto& rows = dataBase.GetDifficultyData();
    if (rows.empty())
        throw ContentError(Format("the database \"{0}\" is empty", dataBase.GetId()));
    return rows[Random::Shared().Range(0, int(rows.size()))];
}

const DifficultyData& RandomRowLetterQuery::QueryTrainerRow(const DifficultyDatabase& dataBase,
                                                            const RunMinigameArgs& args) {
    std::vector<const DifficultyData*> rows;
    for (const DifficultyData& row : dataBase.GetDifficultyData())
        if (CheckValues(row.letters, args.GetLetters()))
            rows.push_back(&row);
    if (rows.empty())
        throw ContentError(Format("the database \"{0}\" has no row for the letters \"{1}\"", dataBase.GetId(),
                                  Join(args.GetLetters(), " ")));

    // Equal difficulties keep the database's order. With three matching rows, positions 0, 1 and 2
    // take them in turn, and from 3 on the row is random.
    std::ranges::stable_sort(rows, {}, &DifficultyData::difficulty);
    const int index = args.GetContentIndex().GetIndex();
    return index < int(rows.size()) ? *At(rows, index, dataBase.GetId()) : *GetRandom(rows);
}

// An empty list shares nothing, so a trainer run without letters ends in the error for a missing
// row.
bool RandomRowLetterQuery::CheckValues(const std::vector<std::string>& values1,
                                       const std::vector<std::string>& values2) {
    const auto same = [](const std::string& a, const std::string& b) { return Utf8::ToLower(a) == Utf8::ToLower(b); };
    return std::ranges::find_first_of(values1, values2, same) != values1.end();
}

} // namespace Ruridid
