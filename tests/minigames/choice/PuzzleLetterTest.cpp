/*
 * Plays the jigsaw letter game by dragging and checks its praise, mistakes and final word.
 * `SolveJigsaws` does the first three rounds and leaves the scene where whole letters go into
 * slots, which the tests then fill through `Drag`. It also returns the praise expected so far,
 * which a test can extend, and adds to `patterns`, so a test that counts them has to clear that
 * set between games.
 */
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/choice/LetterGameFixture.h"
#include "minigames/choice/puzzleletter/PuzzleImportTransliterationNamingRules.h"
#include "minigames/choice/puzzleletter/PuzzleLetterController.h"
#include "minigames/choice/puzzleletter/PuzzleLetterResultPanel.h"

namespace Ruridid::Minigames::PuzzleLetter {

namespace {

class PuzzleLetterTest : public LetterGameFixture {
protected:
    /// Takes the item by a point of its collider, and lets go when its own position is at the place.
    void Drag(const SceneObject& item, const SceneObject& place) {
        // The press is at the collider's centre, which may lie off the item's position. With the
        // item at x = 0, its centre at 0.5 and the place at 3, the finger lets go at 3.5 and the
        // item's position lands on 3.
        const Vec3 grip = Vec3(item.Get<Collider>().WorldBounds().Flat().Center(), 0) - item.Position();
        Swipe({item.Position() + grip, item.Position() + grip + Vec3(0.3f, 0, 0), place.Position() + grip});
    }

    /// Gives whether each of the pieces' successes should be praised.
    std::vector<bool> SolveJigsaws() {
        std::vector<bool> praised;
        for (auto* jigsaw : World::Current().FindAll<PuzzleLetterController>()) {
            for (const auto& piece : jigsaw->GetPresenter().model.PuzzleParts()) {
                const SceneObject& item = piece->DragDropPoint();
                EXPECT_TRUE(app.RunUntil([&] { return item.Get<Collider>().IsEnabled(); }));
                app.Run(0.3f);
                Drag(item, item.Get<DragDropCorrectReceiver>().CorrectReceiver()->Object());
                praised.push_back(true);
            }
            // The last piece completes the jigsaw, and its success is expected without praise.
            praised.back() = false;
            patterns.insert(app.Get<Sprite>("Quilt").material->GetTexture("_Pattern1").get());
        }
        EXPECT_TRUE(app.RunUntil([&] { return sent.round == 3; }));
        app.Run(1);
        return praised;
    }

    static std::vector<PuzzleSolidLetterController*> Letters() {
        return World::Current().FindAll<PuzzleSolidLetterController>();
    }

    static const SceneObject& Slot(int index) {
        return World::Current().FindAll<PuzzleLetterPanelResultSlot>().at(index)->Receiver()->Object();
    }

    std::string Word() const { return app.Get<Text>("ModelWord").text; }

    std::set<const Texture*> patterns;
};

TEST_F(PuzzleLetterTest, FreePlayHasAWordOfThreeDifferentLettersForEveryLetterButTheHardSignAndTse) {
    int position = 0;
    for (const std::string& letter : FreePlayLetters({"Ъ", "Ц"})) {
        SCOPED_TRACE(letter);
        EnterScene("puzzle-letter", FreePlay(position++));
        patterns.clear();
        std::vector<bool> praised = SolveJigsaws();
        EXPECT_EQ(patterns.size(), 3u);
        EXPECT_THAT(Word(), testing::HasSubstr(letter));

        std::set<std::string> names;
        int index = 0;
        for (const auto* whole : Letters()) {
            names.insert(whole->GetLetter());
            EXPECT_GT(std::abs(whole->Object().Position().x - Slot(index).Position().x), 1) << "it starts elsewhere";
            Drag(whole->Object(), Slot(index++));
            praised.push_back(true);
        }
        EXPECT_EQ(names.size(), 3u);
        ASSERT_TRUE(app.RunUntil([&] { return sent.isOver; })) << Word();
        EXPECT_EQ(sent.rounds, 4);
        EXPECT_EQ(sent.questions, std::ssize(praised));
        EXPECT_EQ(sent.praised, praised);
        EXPECT_EQ(sent.mistakes, 0);
    }
}

TEST_F(PuzzleLetterTest, AWrongSlotSendsTheLetterBackAndAPlacedOneStays) {
    EnterScene("puzzle-letter", Lesson({"ж"}));
    const size_t pieces = SolveJigsaws().size();
    const SceneObject& first = Letters()[0]->Object();
    const Vec3 start = first.Position();
    Drag(first, Slot(1));
    EXPECT_EQ(sent.mistakes, 1);
    EXPECT_THAT(first.Position(), IsAt(start.x, start.y));

    Drag(first, Slot(0));
    // The letter is already placed, so this drag has no effect: it stays at slot 0 and no second
    // mistake is counted.
    Drag(first, Slot(2));
    EXPECT_THAT(first.Position(), IsAt(Slot(0).Position().x, Slot(0).Position().y));
    EXPECT_EQ(sent.mistakes, 1);
    EXPECT_EQ(sent.praised.size(), pieces + 1);
}

TEST_F(PuzzleLetterTest, EqualLettersGoToEitherOfTheirSlotsButNeverShareOne) {
    const auto isRepeated = [] { return Letters()[0]->GetLetter() == Letters()[2]->GetLetter(); };
    for (const bool toTwinsSlot : {false, true}) {
        int tries = 0;
        // The word for the letter varies, so the scene is entered again, up to forty times, until
        // the first and last letters are equal.
        do
            EnterScene("puzzle-letter", Lesson({"б"}));
        while (!isRepeated() && ++tries < 40);
        SolveJigsaws();
        ASSERT_EQ(Word(), "боб");

        const auto letters = Letters();
        // Of the twin slots 0 and 2, `own` is the one assigned to the first letter, and 2 - own is
        // the other. With own = 2 the twin case gives taken = 0.
        const int own = &letters[0]->correctReceiver->Object() == &Slot(0) ? 0 : 2;
        const int taken = toTwinsSlot ? 2 - own : own;
        Drag(letters[0]->Object(), Slot(taken));
        EXPECT_EQ(sent.mistakes, 0);
        // The slot would fit this letter but is occupied, so the drop is a mistake; the free twin
        // then takes it.
        Drag(letters[2]->Object(), Slot(taken));
        EXPECT_EQ(sent.mistakes, 1);
        Drag(letters[2]->Object(), Slot(2 - taken));
        Drag(letters[1]->Object(), Slot(1));

        std::vector<int> jumped;
        // `jumped` gets the index of a letter the first time it is seen above 0.4. When the first
        // letter sits in slot 2, the order from left to right is letters 2, 1, 0.
        EXPECT_TRUE(app.RunUntil([&] {
            for (int i = 0; i < 3; ++i)
                if (letters[i]->ViewRoot()->LocalPosition().y > 0.4f && !std::ranges::count(jumped, i))
                    jumped.push_back(i);
            return sent.isOver;
        }));
        EXPECT_THAT(jumped, testing::ElementsAre(taken, 1, 2 - taken)) << "they jump from left to right";
    }
}

TEST(PuzzleImportNamingTest, NamesAreLoweredAndTransliterated) {
    const PuzzleImportTransliterationNamingRules rules;
    EXPECT_EQ(rules.ConvertDirectoryName("Ё"), "_yo");
    EXPECT_EQ(rules.ConvertFileName("Ж Full"), "_zh full");
}

} // namespace

} // namespace Ruridid::Minigames::PuzzleLetter
