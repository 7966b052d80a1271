#pragma once

#include "core/async/Promise.h"
#include "data/queries/ContentFilters.h"
#include "data/queries/GameContent.h"

namespace Ruridid {

/// Draws the syllables or words of one run from its difficulty database. When nothing there suits the run, the whole
/// database is used, what passes the filter first; when that is empty too, a draw throws ContentError.
template <class TUnit>
class ContentList {
public:
    using Units = std::vector<TUnit*>;

    /// The free-play or the lesson list, as the run's mode says.
    static std::unique_ptr<ContentList> Create(const Content& content, const RunMinigameArgs& args);

    ContentList(const Content& content, RunMinigameArgs args) : _content(content), _args(std::move(args)) {}
    virtual ~ContentList() = default;

    /// Exactly `count` units, which repeat when there are too few.
    virtual Units GetContent(int count) = 0;
    /// The letters that the run is about.
    virtual std::vector<std::string> GetLettersValues() const = 0;

    /// GetContent, with the units' pictures and voices loaded.
    Promise<Units> GetContentAsync(int count);
    /// The same, and the voices of their letters and of those letters' sounds as well.
    Promise<Units> GetFullContentAsync(int count);

    /// What a game asks of its units besides; may be null.
    std::shared_ptr<const ContentFilter<TUnit>> filter;

protected:
    const DifficultyDatabase& GetDatabase() const { return _content.RequireDatabase(_args.GetDatabase()); }
    Units Filtered(Units units) const { return filter ? filter->Filter(std::move(units)) : units; }
    /// The units of the values and then of the whole database; only those that pass the filter, if any do.
    Units WithWholeDatabase(std::vector<std::string> values) const;

    const Content& _content;
    RunMinigameArgs _args;
};

/// Draws at random among the units of the letter and level at the content position, then moves that by one. Where the
/// level has too few, the letter's units of the nearest other levels make up the count before any repeats. On the first
/// level it takes only units of the letters taught by then, and the other such units make up what is still short.
template <class TUnit>
class FreeContentList : public ContentList<TUnit> {
public:
    using ContentList<TUnit>::ContentList;

    std::vector<TUnit*> GetContent(int count) override;
    std::vector<std::string> GetLettersValues() const override;
};

/// Hands out the units of the lesson's letters in order from the content position, which it does not move.
template <class TUnit>
class TrainerContentList : public ContentList<TUnit> {
public:
    using ContentList<TUnit>::ContentList;

    std::vector<TUnit*> GetContent(int count) override;
    std::vector<std::string> GetLettersValues() const override { return this->_args.GetLetters(); }
};

/// The game content of a game that plays a list of syllables or of words.
class GameContentList {
public:
    using Factory = GameContentFactory<GameContentList>;

    GameContentList(const Content& content, const RunMinigameArgs& arg);

    /// TUnit is Syllable or Word.
    template <class TUnit>
    ContentList<TUnit>& GetContentList() {
        return *std::get<std::unique_ptr<ContentList<TUnit>>>(_lists);
    }

private:
    std::tuple<std::unique_ptr<ContentList<Syllable>>, std::unique_ptr<ContentList<Word>>> _lists;
};

} // namespace Ruridid
