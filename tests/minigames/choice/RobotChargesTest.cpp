/*
 * Plays the letter swapping game on words given by the test and checks which drops are taken, what
 * is praised or scored and how the round ends. EnterWith starts the scene and counts the success
 * events, and Swap drags one tile onto another and returns the row as it then stands. The tests on
 * a word that can be scrambled wait for the drag hint before they touch a tile.
 */
#include "engine/ui/Button.h"
#include "minigames/choice/OwnWordsFixture.h"
#include "minigames/choice/robotcharges/LetterView.h"

namespace Ruridid::Minigames::RobotCharges {

namespace {

class RobotChargesTest : public OwnWordsFixture {
protected:
    void EnterWith(const std::string& word) {
        EnterVariation("robot-charges", "OwnWords: {rows: [" + word + "]}", From("db"));
        // A success that allows scoring goes to scored and any other to praised, so a tile put
        // right and a finished word are counted apart.
        Bus().Subscribe<SuccessArgs>(Bind(this, [this](const SuccessArgs& e) { ++(e.allowScore ? scored : praised); }));
    }

    LetterView& Tile(int index) {
        // The tile is looked up through its slot at each call, because a swap changes which tile a
        // slot holds.
        return *World::Current().FindAll<LetterSlot>()[index]->Object().FindInChildren<LetterView>();
    }

    std::string Swap(int from, int to) {
        Drag(Tile(from).Object(), Tile(to).GetSlot().Object());
        // The tiles get time to settle. Each must then lie at the origin of its slot, also after a
        // drag that was refused.
        app.Run(0.45f);
        std::string row;
        for (const LetterSlot* slot : World::Current().FindAll<LetterSlot>()) {
            const LetterView& tile = Tile(slot->GetIndex());
            EXPECT_THAT(tile.Object().LocalPosition(), IsAt(0, 0));
            row += tile.GetContentUnit().GetValue();
        }
        return row;
    }

    int scored = 0, praised = 0;
};

TEST_F(RobotChargesTest, DropsSwapTilesAndATileInItsPlaceIsFinal) {
    EnterWith("ма-ма");
    Await(app, Bus().WaitEvent<RunDragHintArgs>(app.Object(".")));
    app.Run(0.5f);

    // The row is "амам", where no letter of "мама" is in place, and swapping its two "а" changes
    // nothing. Swapping 0 and 3 gives "ммаа", which puts both ends right at once, hence two
    // praises. Swapping 1 and 2 then puts the last two right.
    EXPECT_EQ(Swap(0, 2), "амам");
    EXPECT_EQ(praised, 0);
    EXPECT_EQ(Swap(0, 3), "ммаа");
    EXPECT_EQ(praised, 2) << "the displaced tile counts too";
    EXPECT_EQ(Swap(0, 2), "ммаа") << "a finished tile cannot be taken";
    EXPECT_EQ(Swap(1, 3), "ммаа") << "a finished slot takes no drop";
    EXPECT_EQ(Swap(1, 2), "мама");
    EXPECT_EQ(praised, 4);

    Await(app, Bus().WaitEvent<CompleteRoundArgs>(app.Object(".")));
    EXPECT_EQ(scored, 1);
}

TEST_F(RobotChargesTest, TheFinishLetsTheTaskAskedForAsTheWordIsDoneBeSaidToItsEnd) {
    EnterWith("ма-ма");
    Await(app, Bus().WaitEvent<RunDragHintArgs>(app.Object(".")));
    app.Run(0.5f);
    VoiceLog voices;
    voices.childActing = true;
    Swap(0, 2);
    Swap(0, 3);
    Swap(1, 2);
    // The task is asked for right after the last swap, before the round completes, so the finish
    // line has to wait for it.
    app.Get<Button>("RepeatButton").click();
    voices.childActing = false;
    Await(app, Bus().WaitEvent<CompleteRoundArgs>(app.Object(".")));
    EXPECT_TRUE(Said("finish"));
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
    EXPECT_LE(voices.longestClash, 9) << voices.clash;
}

TEST_F(RobotChargesTest, AWordThatCannotBeScrambledCountsAsSolved) {
    // Every order of "ааа" is the same word, so the game completes and scores with no drag at all.
    EnterWith("ааа");
    Await(app, Bus().WaitEvent<CompleteMinigameArgs>(app.Object(".")));
    EXPECT_EQ(scored, 3);
}

} // namespace

} // namespace Ruridid::Minigames::RobotCharges
