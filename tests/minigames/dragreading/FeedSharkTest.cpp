/*
 * Covers the shells that let answers out, the shark that reacts to a dragged answer, and the
 * earlier game of five rounds. Shell tests subscribe through WatchShells before anything opens and
 * then read the order from _opened. The shark is tested with pointer moves and its animator's
 * state, while the earlier game is played by handing right cards to the controller's drop check.
 */
#include "engine/animation/Animator.h"
#include "minigames/dragreading/DragWordFixture.h"
#include "minigames/dragreading/feedshark/FeedSharkScenarioLegacy.h"
#include "minigames/dragreading/feedshark/Shells.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "minigames/framework/dragwords/DragWordController.h"

namespace Ruridid::Minigames::FeedShark {

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class FeedSharkTest : public DragWordFixture {
protected:
    /// The shells in the order in which they open.
    std::vector<const Component*> WatchShells() {
        // The handlers share ownership of this list, so they can still write to it after a later
        // call has put another in _opened.
        auto opened = std::make_shared<std::vector<const Component*>>();
        // Reaches the shells that exist now; one made later would not be watched.
        for (ShellStateAnimator* shell : World::Current().FindAll<ShellStateAnimator>())
            shell->stateChanged += Bind(this, [opened](Component& sender, StateChangedArgs<ShellState> e) {
                if (e.state == ShellState::Opened)
                    opened->push_back(&sender);
            });
        _opened = opened;
        return {};
    }

    // Null until WatchShells has run. The handlers fill it afterwards, and a shell that opens
    // twice stands in it twice.
    std::shared_ptr<std::vector<const Component*>> _opened;
};

TEST_F(FeedSharkTest, SevenAnswersComeOutOfFourShellsEachUsedOnceBeforeAnyAgain) {
    Enter(R"(StubGame: {}
children:
  Answers:
    AnswersDragDropController: {}
    ShellAnswersAnimator: {_showDelay: 0.6}
    children:
      Slots: {repeat: {use: templates/feed-shark/slot, count: 7, step: [2, 0]}}
      Shells: {repeat: {use: templates/feed-shark/shell, count: 4, step: [3, 0]}})");
    WatchShells();
    // Each shell is shut again before the next answer comes, so every one of them opens.
    Await(app, The<ShellAnswersAnimator>().ShowAsync(The<AnswersDragDropController>().AllSlots()));
    ASSERT_THAT(*_opened, SizeIs(7));
    // Seven answers from four shells make a full turn of four and a part turn of three. Neither
    // may repeat a shell, so the sets keep sizes 4 and 3.
    EXPECT_THAT(std::set<const Component*>(_opened->begin(), _opened->begin() + 4), SizeIs(4));
    EXPECT_THAT(std::set<const Component*>(_opened->begin() + 4, _opened->end()), SizeIs(3));
    // The last shell may still be open when ShowAsync completes, so it gets time to shut.
    app.Run(1);
    for (ShellStateAnimator* shell : World::Current().FindAll<ShellStateAnimator>())
        EXPECT_EQ(shell->GetState(), ShellState::Closed) << "each shell shuts once its answer is out";
}

TEST_F(FeedSharkTest, TheSharkOpensForAnAnswerNearItAndShutsWhenItGoesAway) {
    EnterScene("feed-shark", From("LetterWords"));
    app.Run(3);
    const SceneObject& item = The<AnswersDragDropController>().IncompleteSlots().front()->GetItem().Object();
    // Both points are taken before the press, because the item moves with the pointer and its
    // starting place is needed for the way back.
    const Vec2 from = OnScreen(item), to = OnScreen(app.Object("Shark"));
    const auto& shark = app.Get<Animator>("Shark");
    Input::Current().PointerDown(0, from);
    for (int i = 1; i <= 12; ++i) {
        Input::Current().PointerMove(0, Lerp(from, to, float(i) / 12));
        app.Step();
    }
    // The pointer is still down here: the shark must open because the answer is near, not because
    // it was dropped.
    app.Run(0.4f);
    EXPECT_EQ(shark.GetCurrentStateName(), "Open");
    // Retraces the path from 11/12 back to 0, so the answer leaves the shark gradually and ends
    // where it began.
    for (int i = 11; i >= 0; --i) {
        Input::Current().PointerMove(0, Lerp(from, to, float(i) / 12));
        app.Step();
    }
    app.Run(0.5f);
    Input::Current().PointerUp(0, from);
    app.Run(0.4f);
    EXPECT_EQ(shark.GetCurrentStateName(), "Idle") << "a drop outside the shark sets nothing more";
}

TEST_F(FeedSharkTest, AStateWithoutATriggerNameSetsNone) {
    EnterVariation("feed-shark", "children: {Shark: {DragTriggerAnimator: {_cancelReceiver: \"\"}}}",
                   From("LetterWords"));
    auto& triggers = The<DragTriggerAnimator>();
    EXPECT_EQ(triggers.GetTriggerName(DragTrigger::CancelReceiver), "");
    EXPECT_EQ(triggers.GetTriggerName(DragTrigger::None), "");
    EXPECT_EQ(triggers.GetTriggerName(DragTrigger::ApplyReceiver), "ApplyReceiver");
    triggers.SetTrigger(DragTrigger::CancelReceiver);
    // Lets the animator take up a trigger if one was set, so that Idle below is a real result.
    app.Run(0.2f);
    EXPECT_EQ(app.Get<Animator>("Shark").GetCurrentStateName(), "Idle");
}

TEST_F(FeedSharkTest, TheEarlierGamePlaysFiveRoundsOfOneWordAndSetsItsShellsInTurn) {
    EnterScene("feed-shark-legacy", From("LetterWords"));
    auto& controller = The<ChestLetters::DragWordController>();
    std::vector<int> rounds;
    Bus().Subscribe<CompleteRoundArgs>(Bind(this, [&](const CompleteRoundArgs& e) { rounds.push_back(e.roundIndex); }));
    // The seven cards may be dealt over some frames, so the wait is for the full number before
    // play begins.
    ASSERT_TRUE(app.RunUntil([&] { return controller.CurrentDragViews().size() == 7; }));
    app.Run(5);
    for (int round = 0; round < 5; ++round) {
        const auto right = std::ranges::find_if(controller.CurrentDragViews(), [&](const auto& card) {
            return controller.HasLetter(*card->GetContentUnit());
        });
        // Must hold before the iterator is dereferenced below.
        ASSERT_NE(right, controller.CurrentDragViews().end());
        EXPECT_TRUE(controller.CheckReceiverCallback({&(*right)->GetDragDrop(), &app.Get<DragDropReceiver>("Shark")}));
        // Gives the round time to end and the next card time to appear before another right word
        // is looked for.
        app.Run(2);
    }
    EXPECT_THAT(rounds, ElementsAre(0, 1, 2, 3, 4));
    // Seven cards at the start and one more after each of the first four rounds: 7 + 4 = 11. Five
    // of them were eaten, which leaves the 6 active ones counted below.
    EXPECT_THAT(controller.DragViewList(), SizeIs(11));
    EXPECT_EQ(
        std::ranges::count_if(controller.DragViewList(), [](const auto& card) { return card->Object().IsActive(); }), 6)
        << "four new cards after the first four rounds, none after the fifth";

    // Called after the game, so the list leaves out shells that opened during play.
    WatchShells();
    const Promise<> closing = The<ShellSpawnAnimator>().SetShellState(ShellState::Opened);
    // Read before any frame runs: the call itself opens the first shell, and the other three
    // follow while the promise is pending.
    EXPECT_THAT(*_opened, SizeIs(1)) << "one shell at once";
    Await(app, closing);
    EXPECT_THAT(*_opened, SizeIs(4));
}

} // namespace

} // namespace Ruridid::Minigames::FeedShark
