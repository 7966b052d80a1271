#pragma once

#include "core/async/Promise.h"
#include "data/queries/ContentFilters.h"
#include "data/queries/GameContent.h"

namespace Ruridid {

/// The right and the wrong answers of one round.
template <class TUnit = IContentUnit>
struct ChooseCorrectRound {
    std::vector<TUnit*> correctUnits;
    std::vector<TUnit*> incorrectUnits;
};

/// A round of any kind of unit.
using IChooseCorrectRound = ChooseCorrectRound<>;

/// Draws all the rounds of a game of choosing the right syllables or words.
class IContentChooseCorrect {
public:
    virtual ~IContentChooseCorrect() = default;

    /// The rounds, with the media that `requirements` names loaded. Fails when the database has nothing to ask.
    virtual Promise<std::vector<IChooseCorrectRound>>
    GetRoundsAsync(int roundsCount, int correctCount, int incorrectCount, ImportContentRequirements requirements) = 0;
    /// From now on, uses only units of at most so many characters.
    virtual void SetUnitLengthLimit(int length) = 0;
};

/// Deals rounds: the right answers follow the order of the correct items, and a round's wrong answers come at random
/// from the right answers of the other rounds and from the extra items. Wrong answers repeat when there are too few,
/// and a round goes without when there are none.
template <class TUnit>
class RoundsBuilder {
public:
    using Units = std::vector<TUnit*>;

    RoundsBuilder(Units correctItems, const Units& extraItems, int roundsCount, int correctCount, int incorrectCount);

    std::vector<ChooseCorrectRound<TUnit>> Build() const;

private:
    Units BuildWorkList(int size) const;

    Units _correctItems;
    Units _extraList;
    int _roundsCount;
    int _correctCount;
    int _incorrectCount;
};

/// The source of rounds for one kind of unit, Syllable or Word.
template <class TUnit>
class ContentChooseCorrect : public IContentChooseCorrect {
public:
    using Rounds = std::vector<ChooseCorrectRound<TUnit>>;

    /// The free-play or the lesson source, as the run's mode says.
    static std::unique_ptr<ContentChooseCorrect> Create(const Content& content, const RunMinigameArgs& args);

    ContentChooseCorrect(const Content& content, RunMinigameArgs args) : _content(content), _args(std::move(args)) {}

    /// Draws the rounds and moves the run's content position. Loads nothing.
    virtual Rounds GetRounds(int roundsCount, int correctCount, int incorrectCount) = 0;

    Promise<std::vector<IChooseCorrectRound>> GetRoundsAsync(int roundsCount, int correctCount, int incorrectCount,
                                                             ImportContentRequirements requirements) override;
    void SetUnitLengthLimit(int length) override;

    /// What lessons ask of a unit; may be null.
    std::shared_ptr<const ContentIndependentFilter<TUnit>> filter;
    /// What free play asks of a value; -1 is no limit.
    int lengthLimit = -1;

protected:
    std::vector<TUnit*> UnitsOf(std::span<const std::string> values) const;

    const Content& _content;
    RunMinigameArgs _args;
};

/// Goes through the database from its easiest values: see FreeContentQuery.
template <class TUnit>
class FreeContentChooseCorrect : public ContentChooseCorrect<TUnit> {
public:
    using ContentChooseCorrect<TUnit>::ContentChooseCorrect;

    std::vector<ChooseCorrectRound<TUnit>> GetRounds(int roundsCount, int correctCount, int incorrectCount) override;
};

/// Goes through the units of the lesson's letters, or through the whole database at random when those have none.
template <class TUnit>
class TrainerContentChooseCorrect : public ContentChooseCorrect<TUnit> {
public:
    using ContentChooseCorrect<TUnit>::ContentChooseCorrect;

    std::vector<ChooseCorrectRound<TUnit>> GetRounds(int roundsCount, int correctCount, int incorrectCount) override;
};

/// A game content that has a source of rounds.
struct IGameContentChooseCorrect {
    virtual ~IGameContentChooseCorrect() = default;
    virtual IContentChooseCorrect& GetContentChooseCorrect() = 0;
};

/// The game content of a game of choosing the right syllables or words.
class GameContentChooseCorrect : public IGameContentChooseCorrect {
public:
    using Factory = GameContentFactory<GameContentChooseCorrect>;

    GameContentChooseCorrect(const Content& content, const RunMinigameArgs& arg);

    /// The source for the run's content mode. Throws unless that is Syllables or Words.
    IContentChooseCorrect& GetContentChooseCorrect() override;

    template <class TUnit>
    ContentChooseCorrect<TUnit>& GetContentChooseCorrect() {
        return *std::get<std::unique_ptr<ContentChooseCorrect<TUnit>>>(_sources);
    }

private:
    std::tuple<std::unique_ptr<ContentChooseCorrect<Syllable>>, std::unique_ptr<ContentChooseCorrect<Word>>> _sources;
    MinigameContentMode _contentMode;
};

/// A test of one unit value, for a game that picks its own.
struct ContentChooseCorrectFilter {
    virtual ~ContentChooseCorrectFilter() = default;
    virtual bool Filter(std::string_view value) const = 0;
};

class ContentChooseCorrectLengthLimitFilter : public ContentChooseCorrectFilter {
public:
    explicit ContentChooseCorrectLengthLimitFilter(int length) : _length(length) {}

    bool Filter(std::string_view value) const override { return Utf8::Length(value) <= _length; }

private:
    int _length;
};

} // namespace Ruridid
