/*
 * Draws a flat list of units for a run and, on request, loads their media. Free play works from
 * the letter and level that the content index points to, widening the search when too few units
 * fit; lessons work from the letters in the run's arguments. Both turn to the whole database when
 * their own search finds nothing.
 */
#include "data/queries/ContentList.h"

#include "data/content/ContentUnitsLoader.h"
#include "data/queries/DatabaseFilters.h"
#include "data/queries/FreeContentQuery.h"

namespace Ruridid {

template <class TUnit>
std::unique_ptr<ContentList<TUnit>> ContentList<TUnit>::Create(const Content& content, const RunMinigameArgs& args) {
    if (IsLesson(args.GetRunMode()))
        return std::make_unique<TrainerContentList<TUnit>>(content, args);
    return std::make_unique<FreeContentList<TUnit>>(content, args);
}

template <class TUnit>
auto ContentList<TUnit>::GetContentAsync(int count) -> Promise<Units> {
    // Drawn once and kept across the wait, so that the units returned are those loaded; another
    // draw could give different ones.
    const Units units = GetContent(count);
    co_await ContentUnitsLoader(kImageAndAudio, units).Run();
    co_return units;
}

template <class TUnit>
auto ContentList<TUnit>::GetFullContentAsync(int count) -> Promise<Units> {
    const Units units = GetContent(count);
    ContentUnitsLoader loader(kImageAndAudio);
    loader.AddAllUnits(units);
    co_await loader.Run();
    co_return units;
}

// Never returns an empty list: when the content filter would drop everything, the unfiltered units
// are returned, and a database without units throws.
template <class TUnit>
auto ContentList<TUnit>::WithWholeDatabase(std::vector<std::string> values) const -> Units {
    GetDatabase().GetUnits(values);
    Units units = _content.GetUnits<TUnit>().GetUnitsByValues(values);
    if (units.empty())
        ThrowNoUnits(_args.GetDatabase());
    Units suitable = Filtered(units);
    return suitable.empty() ? units : suitable;
}

template <class TUnit>
std::vector<TUnit*> FreeContentList<TUnit>::GetContent(int count) {
    const DifficultyDatabase& database = this->GetDatabase();
    const ModeInfo mode = ModeInfo::CreateFreeModeInfo(database, this->_args.GetContentIndex());
    const std::vector<std::string> values = DifficultyDatabaseDifficultyFilter(mode.difficultyIndex).Filter(database);
    // The mode was read above, so this draw keeps its letter and level, and the next call starts
    // one index further on.
    this->_args.GetContentIndex().MoveIndex(1);

    const LetterFilter<TUnit> hasLetter(mode.GetLetter());
    // The first time through the letters, the child reads only those taught so far.
    const TaughtLettersFilter<TUnit> taught(mode.difficultyIndex == 0 ? mode.GetLetter() : "");
    ContentDataSet<TUnit> drawn;
    // Shuffles within a row only and appends the result, so units of rows drawn earlier stay ahead
    // of later ones.
    const auto draw = [&](std::span<const std::string> rowValues, bool ofTheLetter) {
        ContentDataSet<TUnit> row;
        this->_content.template GetUnits<TUnit>().GetUnitsByValues(rowValues, row);
        std::vector<TUnit*> units = taught.Filter(row.GetUnits());
        drawn.AddRange(ShuffleElements(this->Filtered(ofTheLetter ? hasLetter.Filter(std::move(units)) : units)));
    };
    draw(values, true);
    if (!values.empty() && std::ssize(drawn.GetUnits()) < count) {
        // Too few at this level: the letter's nearest levels make up the rest, so that the run still asks its letter.
        std::vector<const DifficultyData*> rows;
        // The current level is left out because it has just been drawn, and rows with a negative
        // difficulty are not used.
        for (const DifficultyData& row : database.GetDifficultyData())
            if (row.difficulty >= 0 && row.difficulty != mode.difficultyIndex && row.Match(mode.GetLetter()))
                rows.push_back(&row);
        // Sorts by distance from the current level, ties keeping the database's order. At level 2,
        // rows of levels 0, 1, 3, 4 become 1, 3, 0, 4.
        std::ranges::stable_sort(
            rows, {}, [&](const DifficultyData* row) { return std::abs(row->difficulty - mode.difficultyIndex); });
        for (const DifficultyData* row : rows)
            draw(row->units, true);
        // The first letters spell few syllables: those of the letters before them join in.
        if (mode.difficultyIndex == 0 && std::ssize(drawn.GetUnits()) < count)
            draw(values, false);
    }
    if (drawn.IsEmpty())
        drawn.AddRange(ShuffleElements(this->WithWholeDatabase(values)));
    std::vector<TUnit*> units = drawn.GetUnits();
    // Cuts from the end, so the farthest levels go first. A negative count becomes 0 before the
    // cast, which would otherwise turn it into a huge size. If 3 units were drawn and 5 are
    // wanted, the cycling below repeats some.
    units.resize(std::min(units.size(), size_t(std::max(count, 0))));
    return TakeCycling(units, count);
}

// Reads the content index afresh. Call it before GetContent to get the letter of that draw, as
// GetContent moves the index.
template <class TUnit>
std::vector<std::string> FreeContentList<TUnit>::GetLettersValues() const {
    return {ModeInfo::CreateFreeModeInfo(this->GetDatabase(), this->_args.GetContentIndex()).GetLetter()};
}

template <class TUnit>
std::vector<TUnit*> TrainerContentList<TUnit>::GetContent(int count) {
    const std::vector<std::string> values =
        DifficultyDatabaseLettersFilter(this->_args.GetLetters()).Filter(this->GetDatabase());
    const std::vector<TUnit*> units =
        this->Filtered(this->_content.template GetUnits<TUnit>().GetUnitsByValues(values));
    // Only this fallback is shuffled; units found by the lesson's letters are queried from the
    // content index instead.
    if (units.empty())
        return TakeCycling(ShuffleElements(this->WithWholeDatabase(values)), count);
    return ContentQueryList<TUnit>(units).Query(this->_args.GetContentIndex(), count);
}

template class ContentList<Syllable>;
template class ContentList<Word>;
template class FreeContentList<Syllable>;
template class FreeContentList<Word>;
template class TrainerContentList<Syllable>;
template class TrainerContentList<Word>;

// Both lists are created, whichever kind of unit the run uses.
GameContentList::GameContentList(const Content& content, const RunMinigameArgs& arg)
    : _lists(ContentList<Syllable>::Create(content, arg), ContentList<Word>::Create(content, arg)) {}

} // namespace Ruridid
