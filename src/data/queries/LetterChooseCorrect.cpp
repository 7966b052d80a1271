/*
 * Draws a letter with units that contain it and units that do not, for free play or for a lesson.
 * Each mode builds a pair of DataBaseComplexFilter, runs them over the run's database, picks from
 * the resulting values and turns them into units through CreateResult. DequeueContentAsync wraps
 * either mode's draw, checks it and loads its media. Both modes find their place by the content
 * position and move it themselves, free play by one letter and a lesson by the number of right
 * answers asked for.
 */
#include "data/queries/LetterChooseCorrect.h"

#include "data/content/ContentUnitsLoader.h"
#include "data/queries/FreeContentQuery.h"

namespace Ruridid {
namespace {

std::shared_ptr<const ContentValuesFilter> WithLetter(std::string_view letter) {
    return std::make_shared<ContentValues::LetterFilter>(letter, false, false);
}

std::shared_ptr<const ContentValuesFilter> WithoutLetterOrPair(std::string_view letter) {
    return std::make_shared<ContentValues::LetterFilter>(letter, true, true);
}

std::vector<std::string> TakeRandom(std::vector<std::string> values, int count) {
    Shuffle(values);
    // The upper bound keeps resize from padding the list with empty strings when there are fewer
    // values than asked for; a negative count gives none.
    values.resize(size_t(std::clamp(count, 0, int(values.size()))));
    return values;
}

} // namespace

std::unique_ptr<ContentLetterChooseCorrect> ContentLetterChooseCorrect::Create(const Content& content,
                                                                               const RunMinigameArgs& args) {
    if (IsLesson(args.GetRunMode()))
        return std::make_unique<ContentLetterTrainerModeChooseCorrect>(content, args);
    return std::make_unique<ContentLetterFreeModeChooseCorrect>(content, args);
}

ChooseCorrectLetterContent ContentLetterChooseCorrect::CreateResult(const Content& content,
                                                                    MinigameContentMode contentMode,
                                                                    std::string_view letterValue,
                                                                    std::span<const std::string> correctValues,
                                                                    std::span<const std::string> incorrectValues) {
    return {content.GetLetterByValue(letterValue), content.GetUnitsValues(contentMode, correctValues),
            content.GetUnitsValues(contentMode, incorrectValues)};
}

Promise<ChooseCorrectLetterContent> ContentLetterChooseCorrect::DequeueContentAsync(int correctCount,
                                                                                    int incorrectCount) {
    const ChooseCorrectLetterContent drawn = DequeueContent(correctCount, incorrectCount);
    // Missing wrong answers are no failure, and neither are missing right ones when none were
    // asked for. The letter has to be checked before its sounds are read below.
    if (!drawn.letter || (drawn.correctUnits.empty() && correctCount > 0))
        ThrowNoUnits(_args.GetDatabase());

    ContentUnitsLoader loader(kImageAndAudio, drawn.correctUnits);
    loader.AddUnits(drawn.incorrectUnits);
    loader.AddUnits(drawn.letter->GetLetterSounds());
    co_await loader.Run();
    co_return drawn;
}

DataBaseComplexFilter ContentLetterFreeModeChooseCorrect::CreateCorrectValuesFilter(const ModeInfo& modeInfo,
                                                                                    ValuesFilter contentFilter) {
    // When no row has both this level and this letter, the complex filter falls back to all rows.
    // The value filter then still holds every answer to the letter, though the level no longer
    // counts.
    return {{std::make_shared<DatabaseDifficultyEqualFilter>(modeInfo.difficultyIndex),
             std::make_shared<DatabaseLetterFilter>(modeInfo.GetLetter())},
            {WithLetter(modeInfo.GetLetter()), std::move(contentFilter)}};
}

DataBaseComplexFilter ContentLetterFreeModeChooseCorrect::CreateIncorrectValuesFilter(const ModeInfo& modeInfo,
                                                                                      ValuesFilter contentFilter) {
    // Here too the value filter is what keeps the letter and its pair out, because rows of earlier
    // letters may hold units that contain them.
    return {{std::make_shared<DatabaseDifficultyLEqualFilter>(modeInfo.difficultyIndex),
             std::make_shared<DatabaseLetterLEqualFilter>(modeInfo.lettersOrder, modeInfo.letterIndex)},
            {WithoutLetterOrPair(modeInfo.GetLetter()), std::move(contentFilter)}};
}

ChooseCorrectLetterContent ContentLetterFreeModeChooseCorrect::DequeueContent(int correctCount, int incorrectCount) {
    const DifficultyDatabase& database = _content.RequireDatabase(_args.GetDatabase());
    const ModeInfo mode = ModeInfo::CreateFreeModeInfo(database, _args.GetContentIndex());
    const auto correct = TakeRandom(CreateCorrectValuesFilter(mode).Filter(database), correctCount);
    const auto incorrect = TakeRandom(CreateIncorrectValuesFilter(mode).Filter(database), incorrectCount);
    // One draw is one position, whatever the counts: with 3 letters, position 4 is letter index 1
    // on level 1, 5 is index 2 on level 1, and 6 is index 0 on level 2.
    _args.GetContentIndex().MoveIndex(1);
    return CreateResult(_content, Content::GetContentModeByDataBase(database, _args.GetContentMode()), mode.GetLetter(),
                        correct, incorrect);
}

DataBaseComplexFilter ContentLetterTrainerModeChooseCorrect::CreateCorrectValuesFilter(const std::string& letter,
                                                                                       ValuesFilter contentFilter) {
    return {{std::make_shared<DatabaseLetterFilter>(letter)}, {WithLetter(letter), std::move(contentFilter)}};
}

DataBaseComplexFilter ContentLetterTrainerModeChooseCorrect::CreateIncorrectValuesFilter(
    const std::vector<std::string>& lettersOrder, const std::string& letter, ValuesFilter contentFilter) {
    // A letter that is not in the order gives the index -1. Then only rows without letters, or
    // with a letter that is also missing from the order, pass.
    return {{std::make_shared<DatabaseLetterLEqualFilter>(lettersOrder, IndexOfValue(lettersOrder, letter))},
            {WithoutLetterOrPair(letter), std::move(contentFilter)}};
}

std::vector<std::string> ContentLetterTrainerModeChooseCorrect::GetCorrectValues(const std::vector<std::string>& source,
                                                                                 int index, int count) {
    // Past the end there is no place to start from, and the iterator below would be out of range,
    // so the whole list is dealt out shuffled.
    if (std::ssize(source) < index)
        return TakeCycling(ShuffleElements(source), count);

    const auto start = source.begin() + std::max(index, 0);
    std::vector<std::string> values(start, start + std::clamp(count, 0, int(source.end() - start)));
    if (std::ssize(values) < count && start != source.begin()) {
        // Not empty, as `start` is past the beginning, so the remainder below is defined. From a,
        // b, c, d at index 3 with count 3, `values` starts as d; if the earlier ones shuffle to b,
        // a, c, places 1 and 2 add a and c.
        const std::vector<std::string> earlier = ShuffleElements(std::span(source.begin(), start));
        while (std::ssize(values) < count)
            values.push_back(earlier[values.size() % earlier.size()]);
    }
    // Only repeats anything when the start was the beginning of a short list: a, b with count 5
    // gives a, b, a, b, a.
    return TakeCycling(values, count);
}

ChooseCorrectLetterContent ContentLetterTrainerModeChooseCorrect::DequeueContent(int correctCount, int) {
    const DifficultyDatabase& database = _content.RequireDatabase(_args.GetDatabase());
    if (_args.GetLetters().empty())
        throw ContentError(Format("the lesson game \"{0}\" has no letters", _args.GetGameId()));
    // The row and value filters compare the letter exactly as given, so its case is settled before
    // they are built.
    const std::string letter = Utf8::ToLower(_args.GetLetters().front());

    const std::vector<std::string> candidates = CreateCorrectValuesFilter(letter).Filter(database);
    if (candidates.empty())
        ThrowNoUnits(database.GetId());
    const auto correct = GetCorrectValues(candidates, _args.GetContentIndex().GetIndex(), correctCount);
    const auto incorrect = CreateIncorrectValuesFilter(database.GetLettersOrder(), letter).Filter(database);
    // Moves by the count asked for, even past the end. With 5 candidates and count 3, position 0
    // gives three in order, 3 gives the last two and an earlier one, and 6 gives a shuffled draw.
    _args.GetContentIndex().MoveIndex(correctCount);
    return CreateResult(_content, Content::GetContentModeByDataBase(database, _args.GetContentMode()), letter, correct,
                        incorrect);
}

} // namespace Ruridid
