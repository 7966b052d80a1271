#pragma once

#include "data/content/Content.h"
#include "engine/scene/Config.h"

namespace Ruridid {

class ContentImportSheet;
class ContentUnitsSheet;
class SpellingDB;
template <class Row>
class Sheet;

/// The configuration of the reading material: the table of units, and the tables that each become a difficulty
/// database named after their sheet.
class ContentData : public Config {
public:
    /// Built on first use and kept.
    Content& GetOrCreateContent();
    /// The records and databases as the tables give them.
    ContentSource Import() const;

private:
    std::string _imagesGroupName = "ContentDBImages";
    std::string _audioLettersGroupName = "ContentDBAudioLetters";
    std::string _audioSyllablesGroupName = "ContentDBAudioSyllables";
    std::string _audioWordsGroupName = "ContentDBAudioWords";
    Ref<ContentUnitsSheet> _units;
    std::vector<Ref<Sheet<void>>> _metagameTables;

    // For the import tooling only.
    std::string _syllablesCheckException = "ау, уа";
    Ref<SpellingDB> _spelling;
    Ref<ContentImportSheet> _lettersImport;
    Ref<ContentImportSheet> _syllablesImport;
    Ref<ContentImportSheet> _wordsImport;
    Ref<ContentImportSheet> _imagesImport;

    std::unique_ptr<Content> _content;

    BOOST_DESCRIBE_CLASS(ContentData, (Config), (), (),
                         (_imagesGroupName, _audioLettersGroupName, _audioSyllablesGroupName, _audioWordsGroupName,
                          _units, _metagameTables, _syllablesCheckException, _spelling, _lettersImport,
                          _syllablesImport, _wordsImport, _imagesImport))
};

} // namespace Ruridid
