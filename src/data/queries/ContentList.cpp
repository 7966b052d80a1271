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

template <class TUnit>
auto ContentList<TUnit>::WithWholeDatabase(std::vector<std::string> values) const -> Units {
    GetDatabase().GetUnits(values);
    Units units = _content.GetUnits<TUnit>().GetUnitsByValues(values);
    if (units.empty())
        ThrowNoUnits(_args.GetDatabase());
    return units;
}

template <class TUnit>
std::vector<TUnit*> FreeContentList<TUnit>::GetContent(int count) {
    const DifficultyDatabase& database = this->GetDatabase();
    const ModeInfo mode = ModeInfo::CreateFreeModeInfo(database, this->_args.GetContentIndex());
    const std::vector<std::string> values = DifficultyDatabaseDifficultyFilter(mode.difficultyIndex).Filter(database);

    ContentDataSet<TUnit> level;
    this->_content.template GetUnits<TUnit>().GetUnitsByValues(values, level);
    const std::vector<TUnit*> suitable = this->Filtered(LetterFilter<TUnit>(mode.GetLetter()).Filter(level.GetUnits()));

    ContentDataSet<TUnit> candidates;
    candidates.AddRange(suitable.empty() ? this->WithWholeDatabase(values) : suitable);
    this->_args.GetContentIndex().MoveIndex(1);
    return TakeCycling(candidates.GetRandomUnits(count), count);
}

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

GameContentList::GameContentList(const Content& content, const RunMinigameArgs& arg)
    : _lists(ContentList<Syllable>::Create(content, arg), ContentList<Word>::Create(content, arg)) {}

} // namespace Ruridid
