#pragma once

#include "data/content/ContentDataSet.h"
#include "data/content/ContentUnit.h"
#include "data/content/DifficultyDatabase.h"
#include "engine/base/Ref.h"
#include "shell/RunArgs.h"

#include <deque>

namespace Ruridid {

/// Everything that the content database is built from.
struct ContentSource {
    std::string imagesGroupName = "ContentDBImages";
    std::string audioLettersGroupName = "ContentDBAudioLetters";
    std::string audioSyllablesGroupName = "ContentDBAudioSyllables";
    std::string audioWordsGroupName = "ContentDBAudioWords";
    std::vector<LetterSoundData> lettersSounds;
    std::vector<LetterData> letters;
    std::vector<SyllableData> syllables;
    std::vector<WordData> words;
    std::vector<DifficultyDatabase> difficultyDatabase;
};

/// The content database: every sound, letter, syllable and word as a unit, linked to one another, and the difficulty
/// databases that say which of them a game may use. It is built once and then only read. Lookups by a list of values
/// ignore case, keep order and repeats, and skip what is unknown.
class Content : public Tracked {
public:
    /// Throws ArgumentError when two databases share an id.
    explicit Content(const ContentSource& source);
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    /// The 33 letters, as capitals, in the order in which they are taught.
    static const std::vector<std::string>& GetLettersOrder();

    /// The letter in either case, or null.
    Letter* GetLetterByValue(std::string_view value) const;
    /// The word of exactly this spelling, or null.
    Word* GetWordByValue(std::string_view value) const;
    std::vector<Letter*> GetLettersByValues(std::span<const std::string> values) const;
    std::vector<Syllable*> GetSyllablesByValues(std::span<const std::string> values) const;
    std::vector<Word*> GetWordsByValues(std::span<const std::string> values) const;
    /// Letters, syllables or words, as the mode says; nothing for the mode None.
    std::vector<IContentLettersUnit*> GetUnitsValues(MinigameContentMode contentMode,
                                                     std::span<const std::string> values) const;
    /// The same in place of what `result` holds, but the mode None leaves it alone.
    void GetUnitsValues(MinigameContentMode contentMode, std::span<const std::string> values,
                        std::vector<IContentLettersUnit*>& result) const;

    /// All units of one kind: LetterSound, Letter, Syllable or Word.
    template <class TUnit>
    const ContentDataSet<TUnit>& GetUnits() const {
        return std::get<Store<TUnit>>(_stores).set;
    }

    const std::vector<const DifficultyDatabase*>& GetDatabases() const { return _databases.Items(); }
    /// Null for an unknown name.
    const DifficultyDatabase* GetDatabase(std::string_view databaseName) const;
    /// Throws ContentError for an unknown name.
    const DifficultyDatabase& RequireDatabase(std::string_view databaseName) const;
    /// Built on first use. Null for an unknown name.
    const DifficultyDatabaseSortCache* GetDatabaseCache(std::string_view databaseName) const;

    /// Syllables or Words when the database says which it holds, else `otherwise`.
    static MinigameContentMode GetContentModeByDataBase(const DifficultyDatabase& database,
                                                        MinigameContentMode otherwise = MinigameContentMode::None);

private:
    template <class TUnit>
    struct Store {
        std::deque<TUnit> units;
        ContentDataSet<TUnit> set;
    };

    template <class TUnit, class... Args>
    void AddUnit(Args&&... arguments);

    std::tuple<Store<LetterSound>, Store<Letter>, Store<Syllable>, Store<Word>> _stores;
    const std::vector<DifficultyDatabase> _difficultyDatabases;
    OrderedIndex<const DifficultyDatabase> _databases;
    mutable std::map<std::string, DifficultyDatabaseSortCache> _databasesCache;
};

} // namespace Ruridid
