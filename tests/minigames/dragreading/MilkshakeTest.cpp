/*
 * Plays the milkshake scene by dropping words into the mixer, and follows what a drop sets off:
 * the dialog that shows the word, the stop of time under it, the speaker's short task and the
 * cards that may be dragged. The dialog and the leave dialog both hold time still, so several
 * tests check that each gives back just its own hold. The last two tests leave the dragging out
 * and call the mixer and the customers directly.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/App.h"
#include "engine/ui/Button.h"
#include "minigames/dragreading/DragWordFixture.h"
#include "minigames/dragreading/milkshake/Customers.h"
#include "minigames/dragreading/milkshake/MilkshakeScenario.h"
#include "minigames/dragreading/milkshake/WordShow.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "minigames/framework/dialogs/LeaveGameButton.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::Milkshake {

namespace {

class MilkshakeTest : public DragWordFixture {
protected:
    /// Waits for a slot of that kind to be in play, and drops its item into the mixer: the nearest one, which a quick
    /// drag brings all the way.
    AnswerDragDropSlot& Drop(bool right) {
        AnswerDragDropSlot* found = nullptr;
        const float mixer = app.Object("Bar/Mixer").Position().x;
        // Only the sideways distance counts; how high an item stands makes no difference to the
        // choice.
        const auto distance = [&](const AnswerDragDropSlot* slot) {
            return std::abs(slot->GetItem().Object().Position().x - mixer);
        };
        EXPECT_TRUE(app.RunUntil([&] {
            // The search runs anew in each frame until one has a fitting slot, and then compares
            // the slots of that frame. An item whose collider or dragging is switched off cannot
            // be picked up yet, so it is passed over.
            for (const auto& slot : The<AnswersDragDropController>().IncompleteSlots())
                if (slot->IsCorrect() == right && slot->GetItem().Object().Get<Collider>().IsEnabled() &&
                    slot->GetItem().Object().Get<DragDrop>().IsEnabled() &&
                    (!found || distance(slot.Get()) < distance(found)))
                    found = slot.Get();
            return found != nullptr;
        }));
        app.Run(1);
        DragTo(found->GetItem().Object(), app.Object("Bar/Mixer"));
        return *found;
    }
};

TEST_F(MilkshakeTest, TimeRunsAgainWhenTheWordDialogClosesUnderTheLeaveDialogAndTheChildStays) {
    EnterScene("milkshake", From("LetterWords"));
    Drop(true);
    auto& words = The<WordShowController>();
    ASSERT_TRUE(app.RunUntil([&] { return words.IsShowing(); }));
    EXPECT_EQ(Time::Scale(), 0);
    // The leave button is pressed twice, as a child does, however the dialog covers it.
    for (int press = 0; press < 2; ++press) {
        // The click signal is raised directly, so no touch has to find its way through the dialog
        // on top.
        app.Get<Button>("LeaveButton").click();
        app.Run(0.3f);
    }
    ASSERT_TRUE(app.RunUntil([&] { return !words.IsShowing(); }));
    EXPECT_EQ(Time::Scale(), 0) << "the leave dialog still holds the game";
    app.Run(1);
    app.Get<Button>("Cancel").click();
    ASSERT_TRUE(app.RunUntil([] { return Time::Scale() == 1; }, 5)) << "staying lets time run again";
}

TEST_F(MilkshakeTest, ARefusedWordTakesTheCardsOutOfReachUntilItsDialogHasClosed) {
    EnterScene("milkshake", From("LetterWords"));
    Drop(false);
    auto& words = The<WordShowController>();
    // No wait is needed here: a refused word has its dialog up by the time the drop returns.
    ASSERT_TRUE(words.IsShowing());
    for (const auto& slot : The<AnswersDragDropController>().IncompleteSlots())
        EXPECT_FALSE(slot->GetItem().Object().Get<DragDrop>().IsEnabled());
    ASSERT_TRUE(app.RunUntil([&] { return !words.IsShowing(); }));
    EXPECT_EQ(Time::Scale(), 1);
    // The scale alone could read 1 with the count of stops out of balance, so the count is checked
    // as well.
    EXPECT_EQ(Time::StopsHeld(), 0) << "the dialog's blackout and stop are given back";
}

TEST_F(MilkshakeTest, ARefusedWordIsSpeltBeforeTheShortTaskIsSaidOnce) {
    EnterScene("milkshake", From("LetterWords"));
    const auto& speaker = app.Get<TaskSpeaker>("Speaker");
    // The opening task has to be over first, or its voice would mix with the lines that the drop
    // brings on.
    ASSERT_TRUE(app.RunUntil([&] { return !speaker.IsRunning(); }));
    VoiceLog voices;
    // The number of lines spoken so far is fixed when the lambda is made. With two lines already
    // spoken, counting starts at the third, so earlier short tasks are left out.
    const auto shortTasks = [&, from = spoken.size()] {
        return std::count(spoken.begin() + std::ptrdiff_t(from), spoken.end(), "short-task");
    };
    voices.childActing = true;
    Drop(false);
    voices.childActing = false;
    const auto& words = The<WordShowController>();
    ASSERT_TRUE(words.IsShowing());
    long underTheWord = 0;
    ASSERT_TRUE(app.RunUntil([&] {
        // The count is taken only while the dialog is up, so it keeps the value of the last frame
        // before the dialog closed.
        if (words.IsShowing())
            underTheWord = shortTasks();
        return !words.IsShowing();
    }));
    EXPECT_EQ(underTheWord, 0) << "nothing is said over the word";
    ASSERT_TRUE(app.RunUntil([&] { return shortTasks() == 1 && !speaker.IsRunning(); }));
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
    EXPECT_LE(voices.longestClash, 9) << voices.clash;
}

TEST_F(MilkshakeTest, AWordRefusedWhileTheShortTaskIsSaidIsSpeltAfterIt) {
    EnterScene("milkshake", From("LetterWords"));
    const auto& speaker = app.Get<TaskSpeaker>("Speaker");
    ASSERT_TRUE(app.RunUntil([&] { return !speaker.IsRunning(); }));
    VoiceLog voices;
    const auto& words = The<WordShowController>();
    for (int drop = 0; drop < 2; ++drop) {
        // The second word comes a second into the short task that the first brought on.
        voices.childActing = true;
        // Drop lets a second pass before it drags. The wait below ends as soon as the short task
        // is the latest line, so that second is what puts the next drop in the middle of it.
        Drop(false);
        voices.childActing = false;
        ASSERT_TRUE(app.RunUntil([&] { return !words.IsShowing() && spoken.back() == "short-task"; }));
    }
    ASSERT_TRUE(app.RunUntil([&] { return !words.IsShowing() && !speaker.IsRunning(); }));
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
    EXPECT_LE(voices.longestClash, 9) << voices.clash;
}

TEST_F(MilkshakeTest, TheMixerFillsOverTheRoundsAndEmptiesWhenFull) {
    EnterScene("milkshake", From("LetterWords"));
    auto& mixer = The<MilkshakeRoundAnimator>();
    std::vector<int> levels;
    for (int i = 0; i < 4; ++i) {
        mixer.AddFillLevel();
        levels.push_back(mixer.FillLevel());
        // The mixer holds two levels. After the first fill the call changes nothing and the level
        // stays 1; after the second it empties the mixer from 2 to 0, and the cycle starts again.
        mixer.TryClearMixer();
        levels.push_back(mixer.FillLevel());
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 2, 0, 1, 1, 2, 0}));
}

TEST_F(MilkshakeTest, ThreeCustomersComeOnceEachOverThreeRounds) {
    EnterScene("milkshake", From("LetterWords"));
    auto& customers = The<CustomerController>();
    customers.Initialize();
    std::set<const CustomerView*> served;
    for (int i = 0; i < 3; ++i) {
        customers.NextCustomer();
        // Customers are told apart by address, so one who came twice would leave the set at two.
        // The current one is noted before Hide sends it away.
        served.insert(&customers.CurrentCustomer());
        Await(app, customers.Hide());
    }
    EXPECT_EQ(served.size(), 3u);
}

} // namespace

} // namespace Ruridid::Minigames::Milkshake
