#pragma once

#include "data/content/Content.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <memory>
#include <set>

namespace Ruridid {

/// Narrows a list of units.
template <class TContentUnit>
class ContentFilter {
public:
    using Units = std::vector<TContentUnit*>;

    virtual ~ContentFilter() = default;
    virtual Units Filter(Units source) const = 0;
};

/// A filter that judges each unit on its own, and keeps their order.
template <class TContentUnit>
class ContentIndependentFilter : public ContentFilter<TContentUnit> {
public:
    std::vector<TContentUnit*> Filter(std::vector<TContentUnit*> source) const override {
        std::erase_if(source, [this](const TContentUnit* unit) { return !FilterUnit(*unit); });
        return source;
    }

    virtual bool FilterUnit(const TContentUnit& unit) const = 0;
};

/// Several filters, one after another.
template <class TContentUnit>
class FilterGroup : public ContentFilter<TContentUnit> {
public:
    void Add(std::shared_ptr<const ContentFilter<TContentUnit>> filter) { _filters.push_back(std::move(filter)); }

    std::vector<TContentUnit*> Filter(std::vector<TContentUnit*> source) const override {
        for (const auto& filter : _filters)
            source = filter->Filter(std::move(source));
        return source;
    }

private:
    std::vector<std::shared_ptr<const ContentFilter<TContentUnit>>> _filters;
};

/// Keeps the units of at most so many characters.
template <class TContentUnit>
class LengthLimitFilter : public ContentIndependentFilter<TContentUnit> {
public:
    explicit LengthLimitFilter(int limit) : _limit(limit) {}

    bool FilterUnit(const TContentUnit& unit) const override { return Utf8::Length(unit.GetValue()) <= _limit; }

private:
    int _limit;
};

/// Keeps the units that have a letter, in either case. ContentValues::LetterFilter does the like for texts.
template <class TUnit>
class LetterFilter : public ContentIndependentFilter<TUnit> {
public:
    explicit LetterFilter(std::string_view letter) : _letter(Utf8::ToLower(letter)) {}

    bool FilterUnit(const TUnit& unit) const override {
        return std::ranges::any_of(
            unit.GetLetters(), [this](const Letter* letter) { return Utf8::ToLower(letter->GetValue()) == _letter; });
    }

private:
    std::string _letter;
};

/// Keeps the units made only of letters that the teaching order reaches by the given one, in either case: what a child
/// can read once that letter is taught. A letter outside the order keeps every unit.
template <class TUnit>
class TaughtLettersFilter : public ContentIndependentFilter<TUnit> {
public:
    explicit TaughtLettersFilter(std::string_view letter) {
        const std::string last = Utf8::ToLower(letter);
        for (const std::string& each : Content::GetLettersOrder()) {
            const std::string value = Utf8::ToLower(each);
            _taught.insert(value);
            if (value == last)
                return;
        }
        _taught.clear();
    }

    bool FilterUnit(const TUnit& unit) const override {
        return _taught.empty() || std::ranges::all_of(unit.GetLetters(), [this](const Letter* letter) {
                   return _taught.contains(Utf8::ToLower(letter->GetValue()));
               });
    }

private:
    std::set<std::string> _taught;
};

/// Keeps the syllables that are read from shorter ones.
class SyllablesSubDivisionFilter : public ContentIndependentFilter<Syllable> {
public:
    bool FilterUnit(const Syllable& unit) const override { return !unit.GetData().subDivision.empty(); }
};

/// Keeps the syllables that have one of the letters, exactly as given.
class SyllablesLettersFilter : public ContentIndependentFilter<Syllable> {
public:
    explicit SyllablesLettersFilter(std::vector<std::string> letterIds) : _letters(std::move(letterIds)) {}

    bool FilterUnit(const Syllable& unit) const override;

private:
    std::vector<std::string> _letters;
};

/// Drops the words in which one letter makes up more than half.
class LetterRepetitionFilter : public ContentIndependentFilter<Word> {
public:
    bool FilterUnit(const Word& unit) const override;
};

} // namespace Ruridid
