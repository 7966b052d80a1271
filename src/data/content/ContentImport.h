#pragma once

#include "data/content/ContentSheets.h"

namespace Ruridid {

struct ContentSource;

/// A unit as the content build lists it, with the media that it made for it.
struct ContentUnitRow {
    PrimitiveUnitType type = PrimitiveUnitType::None;
    std::string value;
    std::string file;
    /// A sound's letter, a letter's sounds, a syllable's parts or a word's syllables.
    std::string parts;
    ImportContentRequirements requirements = ImportContentRequirements::None;

    static TypeProperties Columns();
};

class ContentUnitsSheet : public SheetReadonly<ContentUnitRow> {
    BOOST_DESCRIBE_CLASS(ContentUnitsSheet, (SheetReadonly), (), (), ())
};

/// Adds the records of the rows, spelling each syllable and word out in letters and sounds.
void ImportUnits(std::span<const ContentUnitRow> rows, ContentSource& source);
/// The database of a table's rows, with their letters and values in lower case.
DifficultyDatabase ImportDatabase(std::string id, const IDifficultyDataSource& table);

/// A line of a delivery list: which file holds the picture or recording of a unit, and how far it has come.
struct ContentImportFile {
    std::string key;
    std::string file;
    std::string status;

    static TypeProperties Columns();
};

/// The delivery list for one kind of media, with where its files come from and go to.
class ContentImportSheet : public Sheet<ContentImportFile> {
public:
    /// Whether the record is of this list's kind and needs all of its media.
    bool Match(const ContentRecord& content) const;

private:
    std::string _sourcePath = "Imports/ContentDB/Folder";
    std::string _targetPath = "Assets/Tindlewick.Ruridid/Shared/Folder";
    std::string _filesExtension = ".ext";
    std::string _assetBundleName = "assetBundle";
    ImportContentRequirements _requirements = ImportContentRequirements::None;
    PrimitiveUnitType _primitiveType = PrimitiveUnitType::None;

    BOOST_DESCRIBE_CLASS(ContentImportSheet, (Sheet<ContentImportFile>), (), (),
                         (_sourcePath, _targetPath, _filesExtension, _assetBundleName, _requirements, _primitiveType))
};

class ContentImportConfig : public Config {
    BOOST_DESCRIBE_CLASS(ContentImportConfig, (Config), (), (), ())
};

struct ImportItemDebugInfo {
    int rowIndex = 0;
};

/// A value and the table row that it came from.
struct ImportItem {
    std::string value;
    ImportItemDebugInfo importDebugInfo;
};

struct ImportDifficultyItem {
    std::string value;
    const IDifficulty* originRow = nullptr;
    const IDifficultyDataSource* dataSource = nullptr;
};

struct IWordsDataSource {
    virtual ~IWordsDataSource() = default;
    virtual bool ImagesRequired() const = 0;
    virtual void LoadWords(std::vector<ImportItem>& result) const = 0;
};

struct ISyllablesDataSource {
    virtual ~ISyllablesDataSource() = default;
    virtual void LoadSyllables(std::vector<ImportItem>& result) const = 0;
};

/// A list of correctly spelt words, one to a line, for checking tables against. The file is UTF-8, and its path is
/// taken from the working folder. Reading it throws IoError when it cannot be had.
class SpellingDB : public Config {
public:
    /// Read on first use.
    const ValueSet& GetWords();
    void Reload();
    bool CheckWord(std::string_view value) { return GetWords().contains(value); }
    /// Logs every word that contains `value`.
    void Analyze(std::string_view value);

private:
    ValueSet LoadWords() const;

    std::string _importPath = "SpellingDB/russian.txt";
    std::optional<ValueSet> _words;

    BOOST_DESCRIBE_CLASS(SpellingDB, (Config), (), (), (_importPath))
};

} // namespace Ruridid
