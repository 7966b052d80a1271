/*
 * Turns the content of a run into rounds of right and wrong answers. A source picks the units,
 * through the free-play query or by the lesson's letters, and hands right answers and extras to
 * the builder, which deals them out. The async entry point makes the same draw and then loads its
 * media. The run mode fixes the source at creation, while the content mode picks syllables or
 * words at each untyped request.
 */
#include "data/queries/ChooseCorrect.h"

#include "data/content/ContentUnitsLoader.h"
#include "data/queries/DatabaseFilters.h"
#include "data/queries/FreeContentQuery.h"

namespace Ruridid {

template <class TUnit>
RoundsBuilder<TUnit>::RoundsBuilder(Units correctItems, const Units& extraItems, int roundsCount, int correctCount,
                                    int incorrectCount)
    : _correctItems(std::move(correctItems)),
      _extraList(ShuffleElements(extraItems)),
      _roundsCount(roundsCount),
      _correctCount(correctCount),
      _incorrectCount(incorrectCount) {}

template <class TUnit>
std::vector<ChooseCorrectRound<TUnit>> RoundsBuilder<TUnit>::Build() const {
    std::vector<ChooseCorrectRound<TUnit>> rounds;
    // The body adds the rounds, so asking for zero gives an empty result. The position runs on
    // across rounds: with 2 right answers each, the first round takes items 0 and 1, the second 2
    // and 3.
    for (int position = 0; std::ssize(rounds) < _roundsCount;) {
        // Built afresh each time, because the round's right answers are erased from it. For 3
        // rounds of 1 right and 3 wrong the size is max(4, 3) = 4: 3 correct items and 1 extra,
        // which leaves 3 wrong answers.
        Units workList = BuildWorkList(std::max(_correctCount + _incorrectCount, _roundsCount * _correctCount));
        ChooseCorrectRound<TUnit>& round = rounds.emplace_back();
        for (int i = 0; i < _correctCount; ++i) {
            round.correctUnits.push_back(AtWrapped(_correctItems, position++, "the right answers"));
            // Removes every copy, since the correct items may repeat; a right answer must not turn
            // up among the wrong ones.
            std::erase(workList, round.correctUnits.back());
        }
        round.incorrectUnits = TakeCycling(workList, _incorrectCount);
    }
    return rounds;
}

template <class TUnit>
auto RoundsBuilder<TUnit>::BuildWorkList(int size) const -> Units {
    Units workList = _correctItems;
    for (auto extra = _extraList.begin(); extra != _extraList.end() && std::ssize(workList) < size; ++extra)
        workList.push_back(*extra);
    Shuffle(workList);
    return workList;
}

template <class TUnit>
auto ContentChooseCorrect<TUnit>::Create(const Content& content, const RunMinigameArgs& args)
    -> std::unique_ptr<ContentChooseCorrect> {
    if (IsLesson(args.GetRunMode()))
        return std::make_unique<TrainerContentChooseCorrect<TUnit>>(content, args);
    return std::make_unique<FreeContentChooseCorrect<TUnit>>(content, args);
}

template <class TUnit>
Promise<std::vector<IChooseCorrectRound>>
ContentChooseCorrect<TUnit>::GetRoundsAsync(int roundsCount, int correctCount, int incorrectCount,
                                            ImportContentRequirements requirements) {
    std::vector<IChooseCorrectRound> rounds;
    ContentUnitsLoader loader(requirements);
    // One loader collects the units of all the rounds, so that their media load in a single run
    // after the loop.
    for (const ChooseCorrectRound<TUnit>& round : GetRounds(roundsCount, correctCount, incorrectCount)) {
        loader.AddUnits(round.correctUnits);
        loader.AddUnits(round.incorrectUnits);
        rounds.push_back({AsUnits(round.correctUnits), AsUnits(round.incorrectUnits)});
    }
    co_await loader.Run();
    co_return rounds;
}

// Sets both forms of the limit, because lessons test units through the filter and free play passes
// the number to its query. A filter set earlier is replaced.
template <class TUnit>
void ContentChooseCorrect<TUnit>::SetUnitLengthLimit(int length) {
    filter = std::make_shared<LengthLimitFilter<TUnit>>(length);
    lengthLimit = length;
}

template <class TUnit>
std::vector<TUnit*> ContentChooseCorrect<TUnit>::UnitsOf(std::span<const std::string> values) const {
    return _content.GetUnits<TUnit>().GetUnitsByValues(values);
}

template <class TUnit>
std::vector<ChooseCorrectRound<TUnit>> FreeContentChooseCorrect<TUnit>::GetRounds(int roundsCount, int correctCount,
                                                                                  int incorrectCount) {
    FreeContentQuery query(this->_content, this->_args);
    query.lengthLimit = this->lengthLimit;
    const int asked = roundsCount * correctCount;
    const auto [values, extraValues] = query.GetValues(asked, incorrectCount - asked);

    const std::vector<TUnit*> correct = this->UnitsOf(values);
    // Zero right answers may be asked without any units; otherwise an empty list fails here,
    // before the builder deals from it.
    if (correct.empty() && asked > 0)
        ThrowNoUnits(this->_args.GetDatabase());
    return RoundsBuilder<TUnit>(correct, this->UnitsOf(extraValues), roundsCount, correctCount, incorrectCount).Build();
}

template <class TUnit>
std::vector<ChooseCorrectRound<TUnit>> TrainerContentChooseCorrect<TUnit>::GetRounds(int roundsCount, int correctCount,
                                                                                     int incorrectCount) {
    const RunMinigameArgs& args = this->_args;
    const DifficultyDatabase& database = this->_content.RequireDatabase(args.GetDatabase());
    std::vector<std::string> values = DifficultyDatabaseLettersFilter(args.GetLetters()).Filter(database);
    std::vector<TUnit*> units = this->UnitsOf(values);
    if (this->filter)
        units = this->filter->Filter(std::move(units));

    const int asked = roundsCount * correctCount;
    std::vector<TUnit*> correct, extra;
    if (!units.empty()) {
        // Covers at least one full round. For 2 rounds of 1 right and 3 wrong it is max(4, 2) = 4:
        // the first two units are asked, and the other two serve only as wrong answers.
        const int count = std::max(correctCount + incorrectCount, asked);
        correct = ContentQueryList<TUnit>(units).Query(args.GetContentIndex(), count);
        args.GetContentIndex().MoveIndex(count);
    } else {
        database.GetUnits(values);
        units = ShuffleElements(this->UnitsOf(values));
        if (units.empty())
            ThrowNoUnits(args.GetDatabase());
        correct = TakeCycling(units, asked);
        // Units beyond those asked become extras: 10 units with 4 asked leave 6. The clamp keeps
        // the start inside the list when there are fewer units than asked.
        extra.assign(units.begin() + std::clamp(asked, 0, int(units.size())), units.end());
    }
    return RoundsBuilder<TUnit>(correct, extra, roundsCount, correctCount, incorrectCount).Build();
}

// The template bodies are in this source file, so a new kind of unit needs its own instantiations
// here to link elsewhere.
template class RoundsBuilder<Syllable>;
template class RoundsBuilder<Word>;
template class ContentChooseCorrect<Syllable>;
template class ContentChooseCorrect<Word>;
template class FreeContentChooseCorrect<Syllable>;
template class FreeContentChooseCorrect<Word>;
template class TrainerContentChooseCorrect<Syllable>;
template class TrainerContentChooseCorrect<Word>;

// Builds both sources whatever the content mode, so that the typed getter can hand out either.
GameContentChooseCorrect::GameContentChooseCorrect(const Content& content, const RunMinigameArgs& arg)
    : _sources(ContentChooseCorrect<Syllable>::Create(content, arg), ContentChooseCorrect<Word>::Create(content, arg)),
      _contentMode(arg.GetContentMode()) {}

IContentChooseCorrect& GameContentChooseCorrect::GetContentChooseCorrect() {
    if (_contentMode == MinigameContentMode::Syllables)
        return GetContentChooseCorrect<Syllable>();
    if (_contentMode == MinigameContentMode::Words)
        return GetContentChooseCorrect<Word>();
    throw InvalidOperationError("only Syllables and Words supported for abstract content query");
}

} // namespace Ruridid
