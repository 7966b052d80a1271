#pragma once

#include <boost/describe.hpp>

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// What the values of a database name. None leaves it to the game.
enum class DataSourceType { None, Syllables, Words };
BOOST_DESCRIBE_ENUM(DataSourceType, None, Syllables, Words)

using ValueSet = std::set<std::string, std::less<>>;

/// One row of a difficulty database: the units that a game may use for some letters at one level.
struct DifficultyData {
    std::vector<std::string> letters;
    /// Negative in a row that belongs to no level.
    int difficulty = 0;
    std::vector<std::string> units;
    std::string category;

    bool Match(std::string_view letterId) const;
    /// Whether the row belongs to a level and teaches one of the letters, or none in particular.
    bool Match(std::span<const std::string> lettersValues) const;

    /// Orders rows by difficulty: -1, 0 or 1.
    static int Comparer(const DifficultyData& x, const DifficultyData& y);
};

/// A named table of the units that games draw their rounds from.
class DifficultyDatabase {
public:
    DifficultyDatabase() = default;
    DifficultyDatabase(std::string id, DataSourceType dataSourceType, std::vector<DifficultyData> difficultyData);

    const std::string& GetId() const { return _id; }
    DataSourceType GetDataSourceType() const { return _dataSourceType; }
    const std::vector<DifficultyData>& GetDifficultyData() const { return _difficultyData; }
    /// A copy with the easiest rows first; rows of one level keep their order.
    DifficultyDatabase SortedByDifficulty() const;

    /// The letters of all rows, each where it first occurs.
    std::vector<std::string> GetLettersOrder() const;
    void GetLettersOrder(std::vector<std::string>& result) const;
    /// The unit values of all rows, each where it first occurs.
    std::vector<std::string> GetUnits() const;
    void GetUnits(std::vector<std::string>& result) const;
    void GetUnitsSet(ValueSet& result) const;

private:
    std::string _id;
    DataSourceType _dataSourceType = DataSourceType::None;
    std::vector<DifficultyData> _difficultyData;
};

/// The values of one level that contain one letter.
struct DifficultyOrder {
    char32_t letter = 0;
    int difficulty = 0;
    ValueSet values;
};

/// The values that contain one letter, by difficulty.
class LetterValuesSet {
public:
    static constexpr int kReserveDifficulty = 3;

    explicit LetterValuesSet(char32_t letter) : _letter(letter) {}

    char32_t GetLetter() const { return _letter; }
    int DifficultyCount() const { return int(_difficulty.size()); }
    void AddValue(int difficulty, const std::string& value);
    /// Throws for a level that the set does not reach.
    const ValueSet& GetSetByDifficulty(int difficulty) const;
    const ValueSet& GetAllValues() const { return _values; }

private:
    char32_t _letter;
    std::vector<ValueSet> _difficulty{kReserveDifficulty};
    ValueSet _values;
};

/// A database indexed by letter and level. Its orders run through the letters of the first level in teaching order,
/// then through those of the next. Rows that belong to no level are left out.
class DifficultyDatabaseSortCache {
public:
    DifficultyDatabaseSortCache(const DifficultyDatabase& database, std::span<const std::string> lettersOrder);

    const ValueSet& GetAllSet() const { return _allValues; }
    /// Throws for a letter that no value contains.
    const ValueSet& GetLetterSet(char32_t letter) const;
    /// Throws for a level that the database does not reach.
    const ValueSet& GetDifficultySet(int difficulty) const;

    int GetOrdersCount() const { return int(_order.size()); }
    bool IsMaxOrder(int index) const { return index >= GetOrdersCount(); }
    /// Null at or past the end.
    const DifficultyOrder* GetOrder(int index) const;

private:
    void AddValue(int difficulty, const std::string& value);

    std::map<char32_t, LetterValuesSet> _letters;
    std::vector<ValueSet> _valuesByDifficulty;
    std::vector<DifficultyOrder> _order;
    ValueSet _allValues;
};

} // namespace Ruridid
