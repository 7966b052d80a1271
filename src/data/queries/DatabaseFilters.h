#pragma once

#include "data/content/DifficultyDatabase.h"

#include <memory>

namespace Ruridid {

/// Picks unit values out of a difficulty database.
class DifficultyDatabaseFilter {
public:
    virtual ~DifficultyDatabaseFilter() = default;
    virtual std::vector<std::string> Filter(const DifficultyDatabase& database) const = 0;
};

/// Picks the values of the rows that pass, in order and with their repeats.
class DifficultyIndependentDatabaseFilter : public DifficultyDatabaseFilter {
public:
    std::vector<std::string> Filter(const DifficultyDatabase& database) const override;
    virtual bool FilterRow(const DifficultyData& row) const = 0;
};

/// Passes the rows for a lesson's letters, given in either case: see DifficultyData::Match.
class DifficultyDatabaseLettersFilter : public DifficultyIndependentDatabaseFilter {
public:
    explicit DifficultyDatabaseLettersFilter(std::vector<std::string> letters);

    bool FilterRow(const DifficultyData& row) const override { return row.Match(_letterIds); }

private:
    std::vector<std::string> _letterIds;
};

class DifficultyDatabaseDifficultyFilter : public DifficultyIndependentDatabaseFilter {
public:
    explicit DifficultyDatabaseDifficultyFilter(int difficulty) : _difficulty(difficulty) {}

    bool FilterRow(const DifficultyData& row) const override { return row.difficulty == _difficulty; }

private:
    int _difficulty;
};

/// Makes a smaller database of a database.
class DatabaseFilter {
public:
    virtual ~DatabaseFilter() = default;
    virtual DifficultyDatabase Filter(const DifficultyDatabase& source) const = 0;
};

/// Keeps the rows that pass, in order.
class DatabaseIndependentFilter : public DatabaseFilter {
public:
    DifficultyDatabase Filter(const DifficultyDatabase& source) const override;
    virtual bool FilterRow(const DifficultyData& row) const = 0;
};

class DatabaseDifficultyEqualFilter : public DatabaseIndependentFilter {
public:
    explicit DatabaseDifficultyEqualFilter(int difficulty) : _difficulty(difficulty) {}

    bool FilterRow(const DifficultyData& row) const override { return row.difficulty == _difficulty; }

private:
    int _difficulty;
};

class DatabaseDifficultyLEqualFilter : public DatabaseIndependentFilter {
public:
    explicit DatabaseDifficultyLEqualFilter(int difficulty) : _difficulty(difficulty) {}

    bool FilterRow(const DifficultyData& row) const override { return row.difficulty <= _difficulty; }

private:
    int _difficulty;
};

/// Keeps the rows that name a letter, exactly as given.
class DatabaseLetterFilter : public DatabaseIndependentFilter {
public:
    explicit DatabaseLetterFilter(std::string letter) : _letter(std::move(letter)) {}

    bool FilterRow(const DifficultyData& row) const override { return row.Match(_letter); }

private:
    std::string _letter;
};

/// Keeps the rows without letters, and those with a letter that does not come after `letterIndex` in the order.
class DatabaseLetterLEqualFilter : public DatabaseIndependentFilter {
public:
    DatabaseLetterLEqualFilter(std::vector<std::string> lettersOrder, int letterIndex)
        : _lettersOrder(std::move(lettersOrder)), _letterIndex(letterIndex) {}

    bool FilterRow(const DifficultyData& row) const override;

private:
    std::vector<std::string> _lettersOrder;
    int _letterIndex;
};

/// Narrows a list of unit values.
class ContentValuesFilter {
public:
    virtual ~ContentValuesFilter() = default;
    virtual std::vector<std::string> Filter(std::vector<std::string> values) const = 0;
};

/// Keeps the values that pass, in order.
class ContentValuesIndependentFilter : public ContentValuesFilter {
public:
    std::vector<std::string> Filter(std::vector<std::string> values) const override;
    virtual bool FilterValue(std::string_view value) const = 0;
};

namespace ContentValues {

/// Keeps the values that contain a letter, exactly as given, or with `inverse` those that do not. With
/// `equalVowelPairs` a vowel's pair counts as the vowel.
class LetterFilter : public ContentValuesIndependentFilter {
public:
    LetterFilter(std::string_view letter, bool inverse, bool equalVowelPairs);

    bool Check(std::string_view value) const;
    bool FilterValue(std::string_view value) const override { return Check(value) != _inverse; }

private:
    std::u32string _letters;
    bool _inverse;
};

} // namespace ContentValues

/// Filters a database's rows, then their values. Null filters are skipped.
class DataBaseComplexFilter {
public:
    using DatabaseFilters = std::vector<std::shared_ptr<const DatabaseFilter>>;
    using ValuesFilters = std::vector<std::shared_ptr<const ContentValuesFilter>>;

    DataBaseComplexFilter(DatabaseFilters databaseFilters, ValuesFilters contentValuesFilters)
        : _databaseFilters(std::move(databaseFilters)), _contentValuesFilters(std::move(contentValuesFilters)) {}

    /// Each value once. When no row passes, the values of all rows are filtered instead.
    std::vector<std::string> Filter(const DifficultyDatabase& database) const;

private:
    DatabaseFilters _databaseFilters;
    ValuesFilters _contentValuesFilters;
};

/// The place of a value in a list, or -1.
int IndexOfValue(std::span<const std::string> values, std::string_view value);

} // namespace Ruridid
