/*
 * Turns table rows into the content source's records and difficulty databases. A unit row becomes
 * one record in the list of its kind, its parts cell split by the parser and its sounds worked out
 * from the spelling. Difficulty rows are reduced to their shared IDifficulty fields. The spelling
 * list stands apart from this: it is read from a file on first use and cached until Reload.
 */
#include "data/content/ContentImport.h"

#include "data/content/Content.h"
#include "data/content/Cyrillic.h"
#include "data/content/Parser.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace Ruridid {
namespace {

using namespace CyrillicExtension;

/// A consonant is soft before ь and before a softening vowel.
std::vector<std::string> SoundsOf(std::string_view value) {
    const std::u32string letters = Utf8::Decode(value);
    std::vector<std::string> sounds;
    for (size_t i = 0; i < letters.size(); ++i) {
        // For the last letter, i + 1 equals size(), where a string yields a null character, so no
        // bounds check is needed. In "соль", л stands before ь and is passed as Soft; the final ь
        // has nothing after it and is passed as Hard.
        const bool soft = IsSoftVowels(letters[i + 1]) || IsSoftSymbol(letters[i + 1]);
        sounds.push_back(LetterWithSoundType(letters[i], soft ? LetterSoundType::Soft : LetterSoundType::Hard));
    }
    return sounds;
}

LetterSoundType TypeOfSound(std::string_view value) {
    const std::u32string letters = Utf8::Decode(value);
    // A type fixed by the letter itself wins. Otherwise length decides: "мь" has two letters and
    // is Soft, "м" has one and is Hard.
    if (const LetterSoundType fixed = GetSoundType(letters[0]); fixed != LetterSoundType::None)
        return fixed;
    return letters.size() > 1 ? LetterSoundType::Soft : LetterSoundType::Hard;
}

} // namespace

TypeProperties ContentUnitRow::Columns() {
    using Row = ContentUnitRow;
    return {{"Type", &Row::type},
            {"Value", &Row::value},
            {"File", &Row::file},
            {"Parts", &Row::parts},
            {"Requirements", &Row::requirements}};
}

void ImportUnits(std::span<const ContentUnitRow> rows, ContentSource& source) {
    for (const ContentUnitRow& row : rows) {
        switch (row.type) {
            case PrimitiveUnitType::LetterSound:
                // The letter comes first here, while the other records start with the file. Both
                // are strings, so a swap would still compile.
                source.lettersSounds.emplace_back(row.parts, row.file, row.value, TypeOfSound(row.value),
                                                  row.requirements);
                break;
            case PrimitiveUnitType::Letter:
                source.letters.emplace_back(row.file, row.value, Parser::Parse(row.parts), row.requirements);
                break;
            case PrimitiveUnitType::Syllable:
                source.syllables.emplace_back(row.file, row.value, Parser::Parse(row.parts),
                                              Utf8::Characters(row.value), SoundsOf(row.value), row.requirements);
                break;
            case PrimitiveUnitType::Word:
                source.words.emplace_back(row.file, row.value, Parser::Parse(row.parts), Utf8::Characters(row.value),
                                          SoundsOf(row.value), row.requirements);
                break;
            default: throw ContentError(Format("the unit \"{0}\" has no type", row.value));
        }
    }
}

DifficultyDatabase ImportDatabase(std::string id, const IDifficultyDataSource& table) {
    std::vector<DifficultyData> rows;
    for (const IDifficulty* row : table.GetRows())
        if (std::vector<std::string> units = Parser::Parse(Utf8::ToLower(row->values)); !units.empty())
            rows.push_back(
                {Parser::Parse(Utf8::ToLower(row->letter)), row->difficulty, std::move(units), row->category});
    return {std::move(id), table.GetType(), std::move(rows)};
}

TypeProperties ContentImportFile::Columns() {
    using Row = ContentImportFile;
    return {{"Key", &Row::key}, {"File", &Row::file}, {"Status", &Row::status}};
}

bool ContentImportSheet::Match(const ContentRecord& content) const {
    // A list with requirements None matches on kind alone, as no flags are asked for. One asking
    // for Image and Audio (6) rejects a record with Image alone, since 2 & 6 is 2.
    return HasFlags(content.requirements, _requirements) && content.primitiveType == _primitiveType;
}

const ValueSet& SpellingDB::GetWords() {
    if (!_words)
        Reload();
    return *_words;
}

void SpellingDB::Reload() {
    // Loading finishes before the assignment, so a failed read leaves the earlier list in place.
    _words = LoadWords();
}

void SpellingDB::Analyze(std::string_view value) {
    // The words are held in lower case and `value` is compared as given, so pass it in lower case.
    for (const std::string& word : GetWords())
        if (word.find(value) != word.npos)
            Log::Info(word);
}

ValueSet SpellingDB::LoadWords() const {
    ValueSet words;
    for (const std::string& line : Split(Files::Read(_importPath), '\n')) {
        if (words.contains(line))
            Log::Error("Duplicate word import {0}", line);
        words.emplace(TrimAny(Utf8::ToLower(line), " \r\n-"));
    }
    return words;
}

} // namespace Ruridid
