/*
 * Plays two chest games. In the first, LocksController opens the current lock, makes the next one
 * current at once and sends the loupe after it, so the tests compare collider states with animator
 * states and the loupe's place while a move is still pending. In the second, the earlier chest,
 * right cards are handed to DragWordController's drop check until the chest opens.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "minigames/dragreading/DragWordFixture.h"
#include "minigames/dragreading/chestletters/ChestsLettersScenarioLegacy.h"
#include "minigames/dragreading/chestletters/Locks.h"
#include "minigames/framework/dragwords/DragWordController.h"

namespace Ruridid::Minigames::ChestLetters {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChestLettersTest : public DragWordFixture {
protected:
    // The flags come in the order of FindAll, which the tests read as the order of the locks: the
    // first flag is the first lock.
    std::vector<bool> Colliders() const {
        std::vector<bool> enabled;
        for (const Lock* lock : World::Current().FindAll<Lock>())
            enabled.push_back(lock->Object().Get<Collider>().IsEnabled());
        return enabled;
    }
};

TEST_F(ChestLettersTest, OnlyTheCurrentLockTakesKeysAndTheNextTakesThemBeforeTheLoupeArrives) {
    EnterScene("chest-letters", From("LetterWords"));
    EXPECT_THAT(Colliders(), ElementsAre(true, false, false, false, false)) << "current before the loupe has come";
    auto& locks = The<LocksController>();
    // The promise is held and not awaited here, so that the colliders can be read while the loupe
    // is still moving.
    const Promise<> first = locks.OpenAndTryMoveNext();
    EXPECT_THAT(Colliders(), ElementsAre(false, true, false, false, false));
    EXPECT_FALSE(first.IsCompleted()) << "the loupe is still on its way";
    Await(app, first);
}

TEST_F(ChestLettersTest, AKeyTakenByALockThatTheLoupeIsStillGoingToLeavesItOpenAndSelectsTheNext) {
    // The second lock, which sends the loupe on to the third, and the last, which sends it away.
    for (const int quick : {1, 4}) {
        SCOPED_TRACE(quick);
        EnterScene("chest-letters", From("LetterWords"));
        auto& locks = The<LocksController>();
        // Fetched anew in each pass, because EnterScene has just built other locks.
        const std::vector<Lock*> all = World::Current().FindAll<Lock>();
        const auto state = [&](int lock) { return all[lock]->Object().Get<Animator>().GetCurrentStateName(); };
        ASSERT_TRUE(app.RunUntil([&] { return state(0) == "Waiting"; })) << "the loupe has come to the first lock";
        // Brings the lock before the quick one to be current. For 1 the loop does nothing and lock
        // 0 is current; for 4 it opens locks 0, 1 and 2, which leaves lock 3.
        for (int lock = 1; lock < quick; ++lock)
            Await(app, locks.OpenAndTryMoveNext());

        const Promise<> toQuick = locks.OpenAndTryMoveNext();
        // Long enough for the loupe to set off, too short for it to arrive; the assertion below
        // guards that timing.
        app.Run(0.2f);
        ASSERT_FALSE(toQuick.IsCompleted()) << "the loupe is still on its way";
        // Opens the quick lock while the first move is pending, so two moves overlap. Both
        // promises have to complete, the overtaken one too.
        const Promise<> onward = locks.OpenAndTryMoveNext();
        Await(app, toQuick);
        Await(app, onward);
        app.Run(1);

        EXPECT_EQ(state(quick), "Gone") << "the lock has opened and stays open";
        // With five locks, 4 + 1 == 5 marks the last lock, while 1 + 1 == 2 still has a lock to go
        // to.
        const bool last = quick + 1 == int(all.size());
        const Vec3 loupe = app.Object("Loupe/Glass").Position();
        if (last) {
            EXPECT_THAT(Colliders(), ElementsAre(false, false, false, false, false));
            EXPECT_LT(glm::distance(Vec2(loupe), Vec2(app.Object("LoupeEnd").Position())), 0.3f);
        } else {
            EXPECT_EQ(state(quick + 1), "Waiting");
            EXPECT_EQ(locks.CurrentLock(), all[quick + 1]);
            EXPECT_TRUE(all[quick + 1]->Object().Get<Collider>().IsEnabled());
            // Compared in x and y alone, since the loupe and the lock may lie at different depths.
            EXPECT_LT(glm::distance(Vec2(loupe), Vec2(all[quick + 1]->Position())), 0.3f);
        }
        EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(ChestLettersTest, KeysBeyondTheLocksOpenTheLastLockAgainAndSendTheLoupeAway) {
    EnterScene("chest-letters", From("LetterWords"));
    auto& locks = The<LocksController>();
    // Four moves over five locks leave the fifth one current and still shut.
    for (int i = 0; i < 4; ++i)
        Await(app, locks.OpenAndTryMoveNext());
    Lock* last = locks.CurrentLock();
    Await(app, locks.OpenAndTryMoveNext());
    EXPECT_EQ(locks.CurrentLock(), last);
    EXPECT_THAT(Colliders(), ElementsAre(false, false, false, false, false));
    // A sixth key has no lock left to open, yet its promise must still complete and report no
    // error.
    Await(app, locks.OpenAndTryMoveNext());
    EXPECT_EQ(locks.CurrentLock(), last);
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(ChestLettersTest, AChestWithoutLocksAndAnEarlierChestWithTooFewFailToLoad) {
    EnterVariation("chest-letters", "children: {Chest/Locks: {LocksController: {_locks: []}}}", From("LetterWords"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("No locks")));

    EnterVariation("chest-letters-legacy", "ChestsLettersScenarioLegacy: {_roundCount: 6}", From("LetterWords"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("5 locks for 6 rounds")));
}

TEST_F(ChestLettersTest, TheEarlierChestOpensAfterItsFifthLock) {
    EnterScene("chest-letters-legacy", From("LetterWords"));
    auto& controller = The<DragWordController>();
    for (int lock = 0; lock < 5; ++lock) {
        // Cleared for each lock, so the wait ends on a collider that is enabled now and not on the
        // view found last time.
        LockView* current = nullptr;
        ASSERT_TRUE(app.RunUntil([&] {
            for (LockView* view : World::Current().FindAll<LockView>())
                if (view->collider2D->IsEnabled())
                    current = view;
            return current != nullptr;
        }));
        // The list can hold hidden cards as well, so a right word alone is not enough: the card
        // must also be active.
        const auto right = std::ranges::find_if(controller.CurrentDragViews(), [&](const auto& card) {
            return card->Object().IsActive() && controller.HasLetter(*card->GetContentUnit());
        });
        ASSERT_NE(right, controller.CurrentDragViews().end());
        EXPECT_TRUE(controller.CheckReceiverCallback({&(*right)->GetDragDrop(), current->receiver}));
        app.Run(1.5f);
        EXPECT_FALSE(current->Object().IsActive()) << "the lock has opened and gone";
    }
    ASSERT_TRUE(app.RunUntil([&] { return app.Object("Chest/Open").IsActive(); }));
    EXPECT_FALSE(app.Object("Chest/Shut").IsActive());
    EXPECT_FALSE(app.Object("Loupe/Glass").IsActive());
}

} // namespace

} // namespace Ruridid::Minigames::ChestLetters
