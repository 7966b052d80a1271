/*
 * Narrows difficulty databases by row and lists of unit values by content. The row filters build a
 * smaller database or collect its values, the value filters thin out a list, and
 * DataBaseComplexFilter runs the two stages in that order. The source database is left as it was,
 * since each filter hands on a copy.
 */
#include "data/queries/ContentFilters.h"
#include "data/queries/DatabaseFilters.h"

#include "data/content/Cyrillic.h"

namespace Ruridid {

bool SyllablesLettersFilter::FilterUnit(const Syllable& unit) const {
    return std::ranges::any_of(
        unit.GetLetters(), [this](const Letter* letter) { return IndexOfValue(_letters, letter->GetValue()) >= 0; });
}

bool LetterRepetitionFilter::FilterUnit(const Word& unit) const {
    const std::vector<Letter*>& letters = unit.GetLetters();
    return std::ranges::none_of(letters, [&](const Letter* letter) {
        // A word fails when one letter makes up more than half of it: 2 of 3 letters fails (4 >
        // 3), 2 of 4 passes (4 > 4 is false).
        return std::ranges::count(letters, letter->GetValue(), &Letter::GetValue) * 2 > std::ssize(letters);
    });
}

std::vector<std::string> DifficultyIndependentDatabaseFilter::Filter(const DifficultyDatabase& database) const {
    std::vector<std::string> values;
    for (const DifficultyData& row : database.GetDifficultyData())
        if (FilterRow(row))
            values.insert(values.end(), row.units.begin(), row.units.end());
    return values;
}

DifficultyDatabaseLettersFilter::DifficultyDatabaseLettersFilter(std::vector<std::string> letters)
    : _letterIds(std::move(letters)) {
    // FilterRow hands these to Match as they are, so their case has to be settled here.
    for (std::string& letter : _letterIds)
        letter = Utf8::ToLower(letter);
}

DifficultyDatabase DatabaseIndependentFilter::Filter(const DifficultyDatabase& source) const {
    std::vector<DifficultyData> rows;
    for (const DifficultyData& row : source.GetDifficultyData())
        if (FilterRow(row))
            rows.push_back(row);
    return {source.GetId(), source.GetDataSourceType(), std::move(rows)};
}

bool DatabaseLetterLEqualFilter::FilterRow(const DifficultyData& row) const {
    return row.letters.empty() || std::ranges::any_of(row.letters, [this](const std::string& letter) {
               // One letter that is early enough keeps a row, even if it also names later ones. A
               // letter missing from the order has the index -1 and so passes for any _letterIndex
               // from -1 up.
               return IndexOfValue(_lettersOrder, letter) <= _letterIndex;
           });
}

std::vector<std::string> ContentValuesIndependentFilter::Filter(std::vector<std::string> values) const {
    std::erase_if(values, [this](const std::string& value) { return !FilterValue(value); });
    return values;
}

// Only the first character of `letter` counts. Check looks for any character of _letters, so
// adding the pair makes either vowel a match.
ContentValues::LetterFilter::LetterFilter(std::string_view letter, bool inverse, bool equalVowelPairs)
    : _letters(1, Utf8::Decode(letter)[0]), _inverse(inverse) {
    if (equalVowelPairs)
        _letters += CyrillicExtension::GetVowelPair(_letters.front());
}

bool ContentValues::LetterFilter::Check(std::string_view value) const {
    return Utf8::Decode(value).find_first_of(_letters) != std::u32string::npos;
}

std::vector<std::string> DataBaseComplexFilter::Filter(const DifficultyDatabase& database) const {
    std::optional<DifficultyDatabase> filtered;
    for (const auto& filter : _databaseFilters)
        if (filter)
            filtered = filter->Filter(filtered ? *filtered : database);

    // Without a database filter, or when no row is left, the values come from the full database.
    // The value filters below still apply to them, and may leave nothing.
    const bool hasRows = filtered && !filtered->GetDifficultyData().empty();
    std::vector<std::string> values = (hasRows ? *filtered : database).GetUnits();
    for (const auto& filter : _contentValuesFilters)
        if (filter)
            values = filter->Filter(std::move(values));
    return values;
}

int IndexOfValue(std::span<const std::string> values, std::string_view value) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? -1 : int(found - values.begin());
}

} // namespace Ruridid
