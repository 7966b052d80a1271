/*
 * Reads the rows of a difficulty table in two ways: as flat lists of distinct letters or units,
 * and through a cache that files each unit under its letters and its level. The cache is built in
 * two passes, first filling the sets and then deriving the orders from them. Levels serve as
 * vector indexes, so rows with a negative level are dropped before they reach the sets.
 */
#include "data/content/DifficultyDatabase.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <unordered_set>

namespace Ruridid {
namespace {

void AppendDistinct(const std::vector<DifficultyData>& rows, std::vector<std::string> DifficultyData::* column,
                    std::vector<std::string>& result) {
    // Holds views of the strings in the rows, which do not change during the loop. It starts empty
    // and knows nothing of what result already contains, so a value that the caller put there can
    // be appended once more.
    std::unordered_set<std::string_view> seen;
    for (const DifficultyData& row : rows)
        for (const std::string& value : row.*column)
            if (seen.insert(value).second)
                result.push_back(value);
}

// Grows the vector up to the level asked for: level 4 on three sets makes five, and the levels
// skipped on the way stay empty. Growing may move the sets, so a reference from an earlier call
// must not be kept.
ValueSet& SetOfLevel(std::vector<ValueSet>& sets, int difficulty) {
    if (difficulty >= std::ssize(sets))
        sets.resize(size_t(difficulty) + 1);
    return At(sets, difficulty, "difficulty levels");
}

} // namespace

bool DifficultyData::Match(std::string_view letterId) const {
    return std::ranges::find(letters, letterId) != letters.end();
}

bool DifficultyData::Match(std::span<const std::string> lettersValues) const {
    // The level is tested first, so a row of no level fails even when its letters are empty. A row
    // for а and б matches a request for б and в, since one common letter is enough.
    return difficulty >= 0 && (letters.empty() || std::ranges::find_first_of(letters, lettersValues) != letters.end());
}

int DifficultyData::Comparer(const DifficultyData& x, const DifficultyData& y) {
    // For 1 and 3 this is 0 - 1, so -1. Unlike subtracting the difficulties themselves, it cannot
    // overflow.
    return (x.difficulty > y.difficulty) - (x.difficulty < y.difficulty);
}

DifficultyDatabase::DifficultyDatabase(std::string id, DataSourceType dataSourceType,
                                       std::vector<DifficultyData> difficultyData)
    : _id(std::move(id)), _dataSourceType(dataSourceType), _difficultyData(std::move(difficultyData)) {}

DifficultyDatabase DifficultyDatabase::SortedByDifficulty() const {
    DifficultyDatabase sorted = *this;
    // Works on the copy, so this database keeps its order. Rows with a negative level come out
    // first.
    std::ranges::stable_sort(sorted._difficultyData, {}, &DifficultyData::difficulty);
    return sorted;
}

std::vector<std::string> DifficultyDatabase::GetLettersOrder() const {
    std::vector<std::string> result;
    GetLettersOrder(result);
    return result;
}

void DifficultyDatabase::GetLettersOrder(std::vector<std::string>& result) const {
    AppendDistinct(_difficultyData, &DifficultyData::letters, result);
}

std::vector<std::string> DifficultyDatabase::GetUnits() const {
    std::vector<std::string> result;
    GetUnits(result);
    return result;
}

void DifficultyDatabase::GetUnits(std::vector<std::string>& result) const {
    AppendDistinct(_difficultyData, &DifficultyData::units, result);
}

void DifficultyDatabase::GetUnitsSet(ValueSet& result) const {
    // Adds to what the set already holds. Duplicates merge, and the order of the rows gives way to
    // the order of the set.
    for (const DifficultyData& row : _difficultyData)
        result.insert(row.units.begin(), row.units.end());
}

void LetterValuesSet::AddValue(int difficulty, const std::string& value) {
    SetOfLevel(_difficulty, difficulty).insert(value);
    _values.insert(value);
}

const ValueSet& LetterValuesSet::GetSetByDifficulty(int difficulty) const {
    return At(_difficulty, difficulty, "difficulty levels");
}

DifficultyDatabaseSortCache::DifficultyDatabaseSortCache(const DifficultyDatabase& database,
                                                         std::span<const std::string> lettersOrder) {
    // This pass has to be complete before the orders are built, because each order takes a copy of
    // its set.
    for (const DifficultyData& row : database.GetDifficultyData())
        if (row.difficulty >= 0)
            for (const std::string& value : row.units)
                AddValue(row.difficulty, value);

    // The level is the outer loop: letters а and б on two levels give а0, б0, а1, б1, as far as
    // each has values.
    for (int difficulty = 0; difficulty < std::ssize(_valuesByDifficulty); ++difficulty) {
        for (const std::string& entry : lettersOrder) {
            // Only the first character of an entry counts, in lower case, so "Мм" looks up м.
            const auto found = _letters.find(Utf8::ToLower(Utf8::Decode(entry)[0]));
            // A letter's set grows only as far as its own hardest value, so it can have fewer
            // levels than the database. Without the second test GetSetByDifficulty would throw.
            if (found == _letters.end() || difficulty >= found->second.DifficultyCount())
                continue;
            // Empty sets give no order, so every order has at least one value to draw from.
            if (const ValueSet& values = found->second.GetSetByDifficulty(difficulty); !values.empty())
                _order.push_back({found->first, difficulty, values});
        }
    }
}

void DifficultyDatabaseSortCache::AddValue(int difficulty, const std::string& value) {
    // A letter that occurs twice, as in "мама", finds its existing entry the second time, and the
    // set ignores the repeated value.
    for (const char32_t letter : Utf8::Decode(value))
        _letters.try_emplace(letter, letter).first->second.AddValue(difficulty, value);
    _allValues.insert(value);
    SetOfLevel(_valuesByDifficulty, difficulty).insert(value);
}

const ValueSet& DifficultyDatabaseSortCache::GetLetterSet(char32_t letter) const {
    const auto found = _letters.find(Utf8::ToLower(letter));
    if (found == _letters.end())
        throw ArgumentError(Format("no value of the database has the letter \"{0}\"", Utf8::Encode(letter)));
    return found->second.GetAllValues();
}

const ValueSet& DifficultyDatabaseSortCache::GetDifficultySet(int difficulty) const {
    return At(_valuesByDifficulty, difficulty, "difficulty levels");
}

const DifficultyOrder* DifficultyDatabaseSortCache::GetOrder(int index) const {
    return IsMaxOrder(index) ? nullptr : &At(_order, index, "difficulty orders");
}

} // namespace Ruridid
