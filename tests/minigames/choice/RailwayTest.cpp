/*
 * Plays the railway game through its scene and checks the dealt words, the word dialog, the voice
 * lines, the cashbox and the wagons. Tests of content deal rounds from YAML without playing, and
 * the others enter the scene, drop a right answer and follow what comes of it. The shared state is
 * the time scale: it is 0 while the word dialog is open and 1 again once it is closed. A test that
 * drops several words therefore has to close the dialog after one drop before it makes the next.
 */
#include "core/animation/BoolAnimator.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/choice/OwnWordsFixture.h"
#include "minigames/choice/railway/StationViews.h"
#include "minigames/choice/railway/WordSyllableDialog.h"
#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Railway {

namespace {

class RailwayTest : public OwnWordsFixture {
protected:
    /// Waits for the word dialog, closes it, and gives the word that it showed.
    std::string ReadDialog() {
        // The dialog comes some time after the drop, so it is waited for, and one more second
        // passes before the time scale is read. The app keeps running while the scale is 0.
        EXPECT_TRUE(app.RunUntil([&] { return The<WordSyllableDialog>().IsShowing(); }));
        app.Run(1);
        EXPECT_EQ(Time::Scale(), 0);
        std::string word = app.Get<Text>("WordText").text;
        // The dialog shows the word split by hyphens, while content values have none: "ма-ма" has
        // to become "мама" before a test can compare them.
        std::erase(word, '-');
        Tap(app.Object("CloseWord"));
        EXPECT_EQ(Time::Scale(), 1);
        return word;
    }

    int LoadedWagons() {
        // A wagon counts as loaded once the sprite under its place has an image, so an emptied
        // place drops out of the count without being removed.
        return int(std::ranges::count_if(World::Current().FindAll<Shopping::BucketPlace>(), [](const auto* place) {
            return place->Object().template FindInChildren<Sprite>()->image != nullptr;
        }));
    }
};

TEST_F(RailwayTest, OnlyWholeSyllablesOfAllowedLengthAreAskedAndNearMissesAreLeftOut) {
    // The syllable asked is "ма". It is a marked syllable of "ма-ма" and "у-ма", so both are
    // right. "маска" contains the same letters but not as a syllable of its own, so it is neither
    // right nor wrong and appears in no list. "я" has nothing in common with the task and is the
    // one wrong answer.
    const auto rounds = Deal("OwnWords: {rows: [ма-ма у-ма маска я]}\n"
                             "SyllablesAnswersContent: {_roundsCount: 1}",
                             From("db"));
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].GetTaskUnits().at(0)->GetValue(), "ма");
    EXPECT_THAT(Values(rounds[0].GetCorrect()), testing::UnorderedElementsAre("мама", "ума"));
    EXPECT_THAT(Values(rounds[0].GetIncorrect()), testing::ElementsAre("я"));

    // A single word cannot fill the default rounds, and the deal throws instead of giving fewer.
    EXPECT_THROW(Deal("OwnWords: {rows: [ма-ма]}\nSyllablesAnswersContent: {}", From("db")), ArgumentOutOfRangeError);
}

TEST_F(RailwayTest, TheCourseDealsFiveRightWordsInRoundsOfEight) {
    Enter("StubGame: {}\nSyllablesAnswersContent: {}");
    // One scene deals fifty times, so that a split or a round size that goes wrong only now and
    // then still shows up.
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::vector<size_t> counts;
        for (const RoundAnswers& round : Await(app, The<RoundAnswersContent>().GetRoundsAsync(From("SyllableWords")))) {
            EXPECT_EQ(round.GetAll().size(), 8u);
            counts.push_back(round.GetCorrect().size());
        }
        // Five words over three rounds make 2 + 2 + 1. The order is left open, so the round with a
        // single right word may come at any place.
        EXPECT_THAT(counts, testing::UnorderedElementsAre(2u, 2u, 1u));
    }
}

TEST_F(RailwayTest, LeavingJustAfterADropDoesNotStopTimeOnTheMap) {
    EnterScene("railway", From("SyllableWords"));
    DropRightAnswer("Receiver");
    // The switch starts right after the drop, without waiting for the word dialog. The three
    // seconds on the map leave time for a late dialog to stop the clock there, which would show as
    // a scale of 0.
    Service<ScenesSwitcher>().LoadGameMap({});
    WaitForSwitch();
    app.Run(3);
    EXPECT_EQ(World::Current().SceneName(), "game-map");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RailwayTest, TheDialogShowsTheDroppedWordEvenIfItsSlotIsRefilled) {
    EnterScene("railway", From("SyllableWords"));
    AnswerDragDropSlot& slot = DropRightAnswer("Receiver");
    // The word is copied before the slot gets another answer. If the dialog looked the word up in
    // the slot when it opens, it would show the replacement and not this one.
    const std::string dropped = slot.GetAnswer()->GetUnit()->GetValue();
    slot.SetAnswer(The<AnswersDragDropController>().IncompleteSlots().front()->GetAnswer());
    EXPECT_EQ(ReadDialog(), dropped);
}

TEST_F(RailwayTest, StayingInTheGameFromTheWordDialogKeepsTimeStopped) {
    EnterScene("railway", From("SyllableWords"));
    DropRightAnswer("Receiver");
    ASSERT_TRUE(app.RunUntil([&] { return The<WordSyllableDialog>().IsShowing(); }));
    app.Run(1);
    // After two taps on the leave button the leave dialog is up, and the third tap cancels it. The
    // word dialog is still open below, so cancelling must not bring the time scale back to 1.
    for (const char* button : {"LeaveButton", "LeaveButton", "Cancel"}) {
        Tap(app.Object(button));
        app.Run(1);
    }
    EXPECT_FALSE(app.Get<DialogBase>("LeaveDialog").IsShowing());
    EXPECT_TRUE(The<WordSyllableDialog>().IsShowing());
    EXPECT_EQ(Time::Scale(), 0) << "the game behind the word goes on";
    // Closing the word is what starts time again, and ReadDialog checks that the scale returns to
    // 1.
    ReadDialog();
}

TEST_F(RailwayTest, TheWordIsNotSpeltUnderTheLeaveQuestion) {
    EnterScene("railway", From("SyllableWords"));
    DropRightAnswer("Receiver");
    ASSERT_TRUE(
        app.RunUntil([&] { return The<WordSyllableDialog>().IsShowing() && !Service<TovuAudio>().IsVoiceHeard(); }));
    VoiceLog voices;
    voices.childActing = true;
    Tap(app.Object("LeaveButton"));
    Tap(app.Object("LeaveButton"));
    voices.childActing = false;
    ASSERT_TRUE(app.Get<DialogBase>("LeaveDialog").IsShowing());
    app.Run(4);
    EXPECT_LE(voices.longestClash, 9) << voices.clash;
    Tap(app.Object("Cancel"));
    ReadDialog();
}

TEST_F(RailwayTest, TheCashboxStaysHiddenForTheRoundsSecondWord) {
    // One round with two right words, so that the second drop happens in the same round as the
    // first.
    EnterVariation("railway", "SyllablesAnswersContent: {_roundsCount: 1, _correctCount: 2}", From("SyllableWords"));
    const BoolAnimator& cashbox = The<CashboxView>().VisibleAnimator();
    // The cashbox has to be seen visible first, or the check that it is hidden later would also
    // pass if it had never come out.
    ASSERT_TRUE(app.RunUntil([&] { return cashbox.BoolValue(); }));
    DropRightAnswer("Receiver");
    ReadDialog();
    app.Run(1);
    EXPECT_FALSE(cashbox.BoolValue());
    // The second word must still be accepted and open its dialog while the cashbox is hidden.
    DropRightAnswer("Receiver");
    ReadDialog();
}

TEST_F(RailwayTest, AQuickChildHearsEveryLineToItsEndAndOneAtATime) {
    EnterVariation("railway", "SyllablesAnswersContent: {_roundsCount: 3, _correctCount: 3}", From("SyllableWords"));
    VoiceLog voices;
    const auto& again = app.Get<Button>("SayWord");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Each right word is dropped while the round's task is still said, and each word is heard to its end.
        voices.childActing = true;
        DropRightAnswer("Receiver", 0);
        voices.childActing = false;
        // The button that says the word again becomes interactable only after the word has been
        // said, so waiting for it keeps the closing tap from cutting the line.
        ASSERT_TRUE(app.RunUntil([&] { return The<WordSyllableDialog>().IsShowing() && again.interactable; }));
        Tap(app.Object("CloseWord"));
    }
    ASSERT_TRUE(app.RunUntil([&] { return Said("finish"); }));
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
    EXPECT_LE(voices.longestClash, 9) << voices.clash;
}

TEST_F(RailwayTest, TheWordClosedMidwayIsSaidNoFurther) {
    EnterScene("railway", From("SyllableWords"));
    // The syllable is read before the drop, while the first round is still untouched.
    const std::string syllable =
        The<ChooseCorrectLettersScenario>().GetRounds().front().GetTaskUnits().front()->GetValue();
    const std::string word = DropRightAnswer("Receiver").GetAnswer()->GetUnit()->GetValue();
    ASSERT_TRUE(app.RunUntil([&] { return The<WordSyllableDialog>().IsShowing(); }));
    // Only lines spoken after the dialog opened count, since the syllable may have been said
    // earlier as the task. Once it is heard again the spelling is under way, and the tap falls in
    // the middle of it.
    const size_t shownAt = spoken.size();
    ASSERT_TRUE(app.RunUntil([&] { return spoken.size() > shownAt && spoken.back() == syllable; }));
    Tap(app.Object("CloseWord"));
    const size_t closedAt = spoken.size();
    app.Run(3);
    // Lines from closedAt on began after the tap. The whole word among them would mean that the
    // spelling went on behind the closed dialog.
    EXPECT_THAT(std::vector(spoken.begin() + std::ptrdiff_t(closedAt), spoken.end()),
                testing::Not(testing::Contains(word)));
    EXPECT_TRUE(app.RunUntil([&] { return !Service<TovuAudio>().IsVoiceChannelBusy(); }))
        << "the voice is free again for the game";
}

TEST_F(RailwayTest, AFullTrainLeavesAndComesBackEmpty) {
    EnterVariation("railway", "SyllablesAnswersContent: {_roundsCount: 4, _correctCount: 4}", From("SyllableWords"));
    // The train has three places. The first three drops fill them one by one, and the fourth finds
    // the train emptied, so the count is 1 again and not 4.
    for (const int loaded : {1, 2, 3, 1}) {
        DropRightAnswer("Receiver");
        EXPECT_EQ(LoadedWagons(), loaded);
        // The place sits inside its wagon, so its parent carries the wagon's number. The office
        // plate must show the same number after each drop, also when the train has come back.
        const SceneObject& wagon = *The<TrainView>().GetCurrentWagon().place->Object().Parent();
        EXPECT_EQ(app.Get<Text>("Office/Plate/Number").text, wagon.FindInChildren<Text>()->text);
        ReadDialog();
    }
}

} // namespace

} // namespace Ruridid::Minigames::Railway
