/*
 * Builds a content database from syllables listed in a scene's yaml, and enters variations of
 * stock scenes that use it. `InstallBindings` turns the rows into letter, sound and syllable
 * units, imports them and binds the resulting `Content` in the container. The fixture registers
 * the installer, and `EnterVariation` writes a scene that extends a real one, so a test's yaml can
 * add the installer or override fields.
 */
#pragma once

#include "data/content/Content.h"
#include "data/content/ContentImport.h"
#include "data/content/Parser.h"
#include "minigames/choice/OwnWordsFixture.h"

namespace Ruridid {

/// Gives a scene a content database whose difficulty database "syl" is one row of the letter "м" with these
/// syllables. A syllable is written with its parts, "ма=м+а"; one written alone has none.
class OwnSyllables : public Installer {
    void InstallBindings(Container& container) override {
        std::set<std::string> letters;
        std::map<std::string, std::string> syllables;
        DifficultyData row{.letters = {"м"}};
        for (const std::string& entry : rows) {
            const auto equals = entry.find('=');
            // Without '=' the position is npos, so the whole entry is the value and the parts stay
            // empty; "ма=м+а" gives "ма" with the parts "м а".
            const std::string value = entry.substr(0, equals);
            std::string parts = equals == std::string::npos ? "" : entry.substr(equals + 1);
            std::ranges::replace(parts, '+', ' ');
            // A part becomes a syllable unit even when no row lists it. `try_emplace` keeps the
            // parts of one listed earlier, and the assignment below fills in one that is listed
            // later.
            for (const std::string& part : Parser::Parse(parts))
                syllables.try_emplace(part, "");
            syllables[value] = parts;
            std::ranges::copy(Utf8::Characters(value), std::inserter(letters, letters.end()));
            row.units.push_back(value);
        }
        std::vector<ContentUnitRow> units;
        for (const std::string& letter : letters) {
            units.push_back({PrimitiveUnitType::LetterSound, letter, letter, letter});
            units.push_back({PrimitiveUnitType::Letter, letter, letter, letter});
        }
        for (const auto& [syllable, parts] : syllables)
            units.push_back({PrimitiveUnitType::Syllable, syllable, syllable, parts});
        ContentSource source;
        source.difficultyDatabase.emplace_back("syl", DataSourceType::Syllables, std::vector<DifficultyData>{row});
        ImportUnits(units, source);
        container.BindNew<Content>(source);
    }

    std::vector<std::string> rows;

    BOOST_DESCRIBE_CLASS(OwnSyllables, (Installer), (), (), (rows))
};

/// Enters variations of the building games' scenes, which may have `OwnSyllables` or `OwnWords`.
class BuildingFixture : public MinigameFixture {
protected:
    BuildingFixture() : MinigameFixture([](Registry& registry) { registry.Add<OwnWords, OwnSyllables>(); }) {}

    static RunMinigameArgs From(std::string database, std::vector<std::string> letters = {"м"}) {
        RunMinigameArgs args = Lesson(std::move(letters), std::move(database));
        args.GetContentIndex().SetIndex(0);
        return args;
    }

    void EnterVariation(const std::string& scene, const std::string& yaml, RunMinigameArgs args) {
        // A new number for each call keeps the scene names apart, "radizaziza-1" and then
        // "radizaziza-2", when one test enters several variations.
        const std::string name = Format("{0}-{1}", scene, ++_variations);
        Assets::Current().Provide("scenes/" + name + ".yaml", "use: scenes/" + scene + "\n" + yaml);
        EnterScene(name, std::move(args));
    }

private:
    int _variations = 0;
};

} // namespace Ruridid
