/*
 * Gives tests a small content database built from a few difficulty rows, and run arguments that
 * point into it. Make turns the rows into the "db" database and into import rows for the alphabet
 * and the words they name, then keeps the imported result in the content member. Run and its two
 * shortcuts build arguments for that database, and the text helpers flatten drawn units into
 * strings that a test can compare.
 */
#pragma once

#include "data/DataLayer.h"
#include "data/content/Content.h"
#include "data/content/ContentImport.h"
#include "data/content/Parser.h"
#include "support/TestApp.h"

namespace Ruridid {

/// A content database of the whole alphabet and of the words that one difficulty database, "db", names.
class SmallContent : public testing::Test {
protected:
    struct Row {
        std::string letters;
        int difficulty;
        std::string units;
    };

    const Content& Make(const std::vector<Row>& rows) {
        std::vector<DifficultyData> data;
        for (const Row& row : rows)
            data.push_back({Parser::Parse(row.letters), row.difficulty, Parser::Parse(row.units)});
        ContentSource source;
        // The words are read back through this reference below, so no other database may be added
        // to the source before that loop.
        const DifficultyDatabase& database = source.difficultyDatabase.emplace_back("db", DataSourceType::Words, data);

        std::vector<ContentUnitRow> units;
        for (const std::string& capital : Content::GetLettersOrder()) {
            const std::string letter = Utf8::ToLower(capital);
            units.push_back({PrimitiveUnitType::LetterSound, letter, "sound-" + letter, letter, kImageAndAudio});
            units.push_back({PrimitiveUnitType::Letter, letter, letter, letter, ImportContentRequirements::Audio});
        }
        for (const std::string& word : database.GetUnits())
            units.push_back({PrimitiveUnitType::Word, word, word, "", kImageAndAudio});
        ImportUnits(units, source);
        // Emplacing destroys the Content of an earlier call, so a reference kept from that call
        // must not be used again.
        return content.emplace(source);
    }

    static RunMinigameArgs Run(MinigameMode mode, int position, std::string_view letters = {},
                               MinigameContentMode contentMode = MinigameContentMode::Words) {
        ContentIndex index;
        index.SetIndex(position);
        return {"game", "Game", "db", Parser::Parse(letters), index, mode, contentMode};
    }
    static RunMinigameArgs Free(int position) { return Run(MinigameMode::Minigame, position); }
    static RunMinigameArgs Lesson(std::string_view letters, int position = 0) {
        return Run(MinigameMode::Trainer, position, letters);
    }

    template <class Unit>
    static std::vector<std::string> Values(const std::vector<Unit*>& units) {
        std::vector<std::string> values;
        for (const Unit* unit : units)
            values.push_back(unit->GetValue());
        return values;
    }

    template <class Unit>
    static std::string Text(const std::vector<Unit*>& units) {
        return Join(Values(units), " ");
    }

    // Declared before content, so it is built first and destroyed after it.
    TestApp app{RegisterDataLayer};
    std::optional<Content> content;
};

} // namespace Ruridid
