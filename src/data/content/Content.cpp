#include "data/content/Content.h"

namespace Ruridid {

template <class TUnit, class... Args>
void Content::AddUnit(Args&&... arguments) {
    auto& store = std::get<Store<TUnit>>(_stores);
    store.set.AddUnit(store.units.emplace_back(std::forward<Args>(arguments)...));
}

Content::Content(const ContentSource& source) : _difficultyDatabases(source.difficultyDatabase) {
    const ContentGroupsNames letterGroups{source.imagesGroupName, source.audioLettersGroupName};
    const ContentGroupsNames syllableGroups{source.imagesGroupName, source.audioSyllablesGroupName};
    const ContentGroupsNames wordGroups{source.imagesGroupName, source.audioWordsGroupName};

    for (const LetterSoundData& data : source.lettersSounds)
        AddUnit<LetterSound>(letterGroups, data);
    for (const LetterData& data : source.letters)
        AddUnit<Letter>(letterGroups, data, GetUnits<LetterSound>().GetUnitsByValues(data.letterSounds));
    for (const SyllableData& data : source.syllables)
        AddUnit<Syllable>(syllableGroups, data, GetLettersByValues(data.letters));
    for (const SyllableData& data : source.syllables)
        if (std::vector<Syllable*> parts = GetSyllablesByValues(data.subDivision); !parts.empty())
            GetUnits<Syllable>().GetUnitByValue(data.value)->SetSubDivision(std::move(parts));
    for (const WordData& data : source.words)
        AddUnit<Word>(wordGroups, data, GetSyllablesByValues(data.syllables), GetLettersByValues(data.letters));
    for (const DifficultyDatabase& database : _difficultyDatabases)
        _databases.Add(database.GetId(), database, "difficulty database");
}

const std::vector<std::string>& Content::GetLettersOrder() {
    static const std::vector<std::string> order = Utf8::Characters("АУМШРЛЫСНОИВХКПТЗДЙЖЭЕЬБГЁЧЯЮЦЩФЪ");
    return order;
}

Letter* Content::GetLetterByValue(std::string_view value) const {
    return GetUnits<Letter>().GetUnitByValue(Utf8::ToLower(value));
}

Word* Content::GetWordByValue(std::string_view value) const {
    return GetUnits<Word>().GetUnitByValue(value);
}

std::vector<Letter*> Content::GetLettersByValues(std::span<const std::string> values) const {
    return GetUnits<Letter>().GetUnitsByValues(values);
}

std::vector<Syllable*> Content::GetSyllablesByValues(std::span<const std::string> values) const {
    return GetUnits<Syllable>().GetUnitsByValues(values);
}

std::vector<Word*> Content::GetWordsByValues(std::span<const std::string> values) const {
    return GetUnits<Word>().GetUnitsByValues(values);
}

std::vector<IContentLettersUnit*> Content::GetUnitsValues(MinigameContentMode contentMode,
                                                          std::span<const std::string> values) const {
    std::vector<IContentLettersUnit*> result;
    GetUnitsValues(contentMode, values, result);
    return result;
}

void Content::GetUnitsValues(MinigameContentMode contentMode, std::span<const std::string> values,
                             std::vector<IContentLettersUnit*>& result) const {
    if (contentMode == MinigameContentMode::Letters)
        result = AsUnits<IContentLettersUnit>(GetLettersByValues(values));
    else if (contentMode == MinigameContentMode::Syllables)
        result = AsUnits<IContentLettersUnit>(GetSyllablesByValues(values));
    else if (contentMode == MinigameContentMode::Words)
        result = AsUnits<IContentLettersUnit>(GetWordsByValues(values));
}

const DifficultyDatabase* Content::GetDatabase(std::string_view databaseName) const {
    return _databases.Find(databaseName);
}

const DifficultyDatabase& Content::RequireDatabase(std::string_view databaseName) const {
    if (const DifficultyDatabase* database = GetDatabase(databaseName))
        return *database;
    throw ContentError(Format("there is no difficulty database \"{0}\"", databaseName));
}

const DifficultyDatabaseSortCache* Content::GetDatabaseCache(std::string_view databaseName) const {
    const DifficultyDatabase* database = GetDatabase(databaseName);
    if (!database)
        return nullptr;
    return &_databasesCache.try_emplace(database->GetId(), *database, GetLettersOrder()).first->second;
}

MinigameContentMode Content::GetContentModeByDataBase(const DifficultyDatabase& database,
                                                      MinigameContentMode otherwise) {
    switch (database.GetDataSourceType()) {
        case DataSourceType::Syllables: return MinigameContentMode::Syllables;
        case DataSourceType::Words: return MinigameContentMode::Words;
        default: return otherwise;
    }
}

} // namespace Ruridid
