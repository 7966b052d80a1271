/*
 * Gives tests a content database made from rows of words in yaml, and helpers to enter real scenes
 * with it, deal rounds and drop answers. `OwnWords` splits the rows into letters, syllables and
 * words, imports them and binds the `Content`. `EnterVariation` puts such yaml on top of a real
 * scene, while `Deal` loads a source of rounds beside a stub game and awaits its result without
 * playing.
 */
#pragma once

#include "data/content/Content.h"
#include "data/content/ContentImport.h"
#include "data/content/Parser.h"
#include "minigames/MinigameFixture.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "support/Await.h"

namespace Ruridid {

/// Gives a scene a content database of its own. Each row of its difficulty database "db" is a category, and lists
/// words with hyphens between their syllables.
class OwnWords : public Installer {
    void InstallBindings(Container& container) override {
        std::set<std::string> letters, syllables;
        std::map<std::string, std::string> words;
        std::vector<DifficultyData> data;
        for (const std::string& row : rows) {
            data.push_back({.category = row});
            for (std::string parts : Parser::Parse(row)) {
                // The hyphens are removed for the word and turned into spaces for its parts, so
                // the copy has to be taken first: "ма-ши-на" gives "машина" and "ма ши на".
                std::string word = parts;
                std::erase(word, '-');
                std::ranges::replace(parts, '-', ' ');
                std::ranges::copy(Utf8::Characters(word), std::inserter(letters, letters.end()));
                std::ranges::copy(Parser::Parse(parts), std::inserter(syllables, syllables.end()));
                // A word found in two rows is imported once, yet both rows list it among their
                // units.
                words[word] = parts;
                data.back().units.push_back(word);
            }
        }

        std::vector<ContentUnitRow> units;
        for (const std::string& letter : letters) {
            units.push_back({PrimitiveUnitType::LetterSound, letter, letter, letter});
            units.push_back({PrimitiveUnitType::Letter, letter, letter, letter});
        }
        for (const std::string& syllable : syllables)
            units.push_back({PrimitiveUnitType::Syllable, syllable, syllable});
        for (const auto& [word, parts] : words)
            units.push_back({PrimitiveUnitType::Word, word, word, parts});
        ContentSource source;
        source.difficultyDatabase.emplace_back("db", DataSourceType::Words, data);
        ImportUnits(units, source);
        container.BindNew<Content>(source);
    }

    std::vector<std::string> rows;

    BOOST_DESCRIBE_CLASS(OwnWords, (Installer), (), (), (rows))
};

/// Enters variations of a real game's scene, which may have `OwnWords`.
class OwnWordsFixture : public MinigameFixture {
protected:
    OwnWordsFixture() : MinigameFixture([](Registry& registry) { registry.Add<OwnWords>(); }) {}

    static RunMinigameArgs From(std::string database, int position = 0) {
        RunMinigameArgs args = Lesson({"м"}, std::move(database));
        args.GetContentIndex().SetIndex(position);
        return args;
    }

    void EnterVariation(const std::string& scene, const std::string& yaml, RunMinigameArgs args) {
        const std::string name = Format("{0}-{1}", scene, ++_variations);
        Assets::Current().Provide("scenes/" + name + ".yaml", "use: scenes/" + scene + "\n" + yaml);
        EnterScene(name, std::move(args));
    }

    /// What a source of rounds, given with its fields in `yaml`, deals.
    std::vector<RoundAnswers> Deal(const std::string& yaml, const RunMinigameArgs& args) {
        Enter("StubGame: {}\n" + yaml);
        return Await(app, The<RoundAnswersContent>().GetRoundsAsync(args));
    }

    // Order and repeats are kept, so a test can check both.
    static std::vector<std::string> Values(const std::vector<RoundAnswerPtr>& answers) {
        std::vector<std::string> values;
        for (const RoundAnswerPtr& answer : answers)
            values.push_back(answer->GetUnit()->GetValue());
        return values;
    }

    void Drag(const SceneObject& item, const SceneObject& target) {
        Input::Current().PointerDown(0, OnScreen(item));
        const Vec2 from = OnScreen(item), to = OnScreen(target);
        for (int i = 1; i <= 20; ++i) {
            // The factor is 1 at the tenth of the twenty steps, so the pointer is at the target
            // halfway through the loop. The release is at the target whatever the last move was.
            Input::Current().PointerMove(0, Lerp(from, to, float(i) / 10));
            app.Step();
        }
        Input::Current().PointerUp(0, to);
    }

    /// Waits until a right answer can be taken, and then `pause` seconds more, and drops it on the object of that name.
    AnswerDragDropSlot& DropRightAnswer(std::string_view target, float pause = 2) {
        AnswerDragDropSlot* found = nullptr;
        EXPECT_TRUE(app.RunUntil([&] {
            // A right slot counts once its item's collider is enabled, for until then the item
            // can't be picked up. The loop doesn't stop at the first match, so among several the
            // last one is taken.
            for (const auto& slot : The<AnswersDragDropController>().IncompleteSlots())
                if (slot->IsCorrect() && slot->GetItem().Object().Get<Collider>().IsEnabled())
                    found = slot.Get();
            return found != nullptr;
        }));
        // The slot is chosen before the pause and stays the one that is dragged.
        app.Run(pause);
        Drag(Ref(found)->GetItem().Object(), app.Object(target));
        return *found;
    }

private:
    int _variations = 0;
};

} // namespace Ruridid
