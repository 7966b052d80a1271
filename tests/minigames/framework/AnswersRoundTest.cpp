/*
 * Plays rounds on an answer board of up to five slots, with one basket to drop into, and checks
 * when a round ends, what it reports and when touches are shut out. Begin loads the scene, starts
 * recording hints and plays the first round; later rounds reuse the same board. The round's
 * promise is kept in the fixture, so a test can ask at any point whether it has completed. Drops
 * go through real pointer input, so an answer must be in place, with the camera's raycaster on,
 * before it can be taken.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/input/Raycaster.h"
#include "engine/text/Text.h"
#include "minigames/framework/GameKitFixture.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "support/Touch.h"

namespace Ruridid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class AnswersRound : public GameKitTest {
protected:
    void Begin(int right, int wrong, float showDelay = 0.1f) {
        Load(Format(R"(
  Speaker: {{TaskSpeaker: {{}}}}
  Basket: {{at: [0, 2], BoxCollider: {{size: [3, 2], isTrigger: true}}, DragDropReceiver: {{}}}}
  Board:
    use: templates/answers/board
    target: Basket
    count: 5
    view: templates/units/label
    AnswersRandomMoveAnimator: {{_showDelay: {0}}}
)",
                    showDelay));
        // Recording starts before the round does, so a hint given right at its start is not
        // missed.
        Record<RunDragHintArgs>("hint");
        Play(right, wrong);
    }

    void Play(int right, int wrong) {
        // The parentheses matter: vector(count, value) makes that many copies of one unit. Play(2,
        // 3) gives two right "ма" and three wrong "шу".
        round = app.Get<AnswersDragDropRoundScenario>("Board").RunRound(
            {0, RoundAnswers(std::vector(right, Unit("ма")), std::vector(wrong, Unit("шу")), {})});
    }

    AnswersDragDropController& Board() { return app.Get<AnswersDragDropController>("Board"); }

    // The caller must know that such a slot is still open, since the search result is used without
    // a check.
    AnswerDragDropSlot& InPlay(bool correct) {
        return **std::ranges::find_if(Board().IncompleteSlots(),
                                      [&](auto slot) { return slot->IsCorrect() == correct; });
    }

    void Drop(AnswerDragDropSlot& slot, std::string_view target = "Basket") {
        // Both points are taken before the finger goes down. The drag starts at the slot, not at
        // the item, so the item must already have settled there.
        const Vec2 from = OnScreen(slot.Object()), to = OnScreen(app.Object(target));
        Input::Current().PointerDown(0, from);
        Input::Current().PointerMove(0, from + Vec2(0, 20));
        Input::Current().PointerMove(0, to);
        app.Run(0.3f);
        Input::Current().PointerUp(0, to);
        app.Run(0.4f);
    }

    Promise<> round;
};

TEST_F(AnswersRound, EndsWithTheLastRightAnswerAndHintsOnlyUntilTheFirst) {
    Begin(2, 2);
    app.Run(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("hint"));
    // Four answers on five slots leave the last slot without text.
    EXPECT_EQ(Board().AllSlots().back()->Object().FindInChildren<Text>()->GetText(), "");

    AnswerDragDropSlot& wrong = InPlay(false);
    // The speaker takes no answers, so this drop counts as nothing: of the two drops of the wrong
    // answer only the one on the basket shows up as a mistake below.
    Drop(wrong, "Speaker");
    Drop(wrong);
    EXPECT_THAT(wrong.GetItem().Object().LocalPosition(), IsAt(0, 0));
    Drop(InPlay(true));
    app.Run(1);
    EXPECT_FALSE(round.IsCompleted());
    Drop(InPlay(true));
    EXPECT_TRUE(round.IsCompleted());
    EXPECT_FALSE(app.Get<PhysicsRaycaster>("Camera").IsEnabled());
    EXPECT_THAT(TakeEvents(), ElementsAre("mistake", "success", "success"));

    Play(4, 0);
    app.Run(1);
    for (int i = 0; i < 4; ++i)
        Drop(InPlay(true));
    EXPECT_TRUE(round.IsCompleted());
    // The child has already given right answers on this board, so the second round brings no hint.
    EXPECT_THAT(events, Not(Contains("hint")));
}

TEST_F(AnswersRound, ThreeMistakesInARowShuffleTheBoard) {
    Begin(2, 3);
    app.Run(1);
    const auto& raycaster = app.Get<PhysicsRaycaster>("Camera");
    // The right answer in the middle starts the count again. Without that, the next wrong one
    // would be the third mistake and the raycaster would go off inside the loop.
    for (bool correct : {false, false, true, false, false}) {
        Drop(InPlay(correct));
        EXPECT_TRUE(raycaster.IsEnabled());
    }
    Drop(InPlay(false));
    EXPECT_FALSE(raycaster.IsEnabled());
    // Touches stay shut out while the board is shuffled; the wait lets it finish, so the next drop
    // can be taken.
    app.Run(2);
    Drop(InPlay(true));
    EXPECT_TRUE(round.IsCompleted());
}

TEST_F(AnswersRound, AnAnswerDroppedWhileTheRestArriveLeavesNoneOfThemHidden) {
    Begin(4, 0, 1.5f);
    // With 1.5 seconds as the show delay, this is early enough for answers to be still on their
    // way when the first is dropped.
    app.Run(0.4f);
    Drop(InPlay(true));
    EXPECT_THAT(TakeEvents(), ElementsAre("success"));
    app.Run(6);
    for (int i = 0; i < 3; ++i)
        Drop(InPlay(true));
    EXPECT_TRUE(round.IsCompleted());
}

TEST_F(AnswersRound, AnswersBeyondTheSlotsAreReportedAndLeftOut) {
    Begin(0, 6);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("not enough AnswerDragDrops"));
    EXPECT_EQ(Board().IncompleteSlots().size(), 5u);
    app.Run(2);
    // With no right answer to wait for, the round ends by itself, without a single drop.
    EXPECT_TRUE(round.IsCompleted());
}

TEST_F(AnswersRound, ACustomCheckDecidesAlone) {
    struct Contrary : Component, ICustomReceiverCheck {
        // The verdict is turned round, so the right answer must be reported as a mistake and the
        // wrong one as a success. Any say left to the usual check would break that order.
        bool Check(const RoundAnswerPtr& answer, DragDropReceiver&) override { return !answer->IsCorrect(); }
    };
    Begin(1, 1);
    for (const auto& slot : Board().AllSlots())
        slot->GetItem().Object().Add<Contrary>();
    app.Run(1);
    Drop(InPlay(true));
    Drop(InPlay(false));
    EXPECT_THAT(events, ElementsAre("hint", "mistake", "success"));
}

TEST_F(AnswersRound, ALaterRoundLetsTheLastLineFinishBeforeItsTaskAndAnswers) {
    Load(R"(
  Speaker: {TaskSpeaker: {_task: voice/placeholder/task, _shortTask: voice/placeholder/short-task}}
  Basket: {at: [0, 2], BoxCollider: {size: [3, 2], isTrigger: true}, DragDropReceiver: {}}
  Board:
    use: templates/answers/board
    target: Basket
    count: 2
    view: templates/units/label
    AnswersDragDropRoundScenario: {_sayShortTaskOnRound: true}
)");
    struct Heard : Tracked {
        std::vector<std::string> started, stopped;
    } heard;
    auto& spoken = heard.started;
    AudioMixer::Current().started += Bind(&heard, [&](const PlayingSound& sound) {
        heard.started.push_back(std::filesystem::path(sound.address).stem());
    });
    AudioMixer::Current().stopped +=
        Bind(&heard, [&](const PlayingSound& sound) { heard.stopped.push_back(sound.address); });
    auto& speaker = app.Get<TaskSpeaker>("Speaker");
    // The last round ended while the task was still being said.
    speaker.RunTask();
    app.Run(0.5f);
    // The round's index is 1, which makes it a later round: it opens with the short task, but only
    // once the line in progress is over.
    round = app.Get<AnswersDragDropRoundScenario>("Board").RunRound({1, RoundAnswers({Unit("ма")}, {Unit("шу")}, {})});
    app.Run(0.5f);
    EXPECT_THAT(spoken, ElementsAre("task"));
    EXPECT_THAT(Board().IncompleteSlots(), IsEmpty()) << "no answer to take meanwhile";

    ASSERT_TRUE(app.RunUntil([&] { return spoken.size() == 2; }));
    EXPECT_THAT(spoken, ElementsAre("task", "short-task"));
    // No line was cut off: the long task came to its own end before the short one began.
    EXPECT_THAT(heard.stopped, IsEmpty());
    app.Run(1);
    EXPECT_EQ(Board().IncompleteSlots().size(), 2u);
}

TEST_F(AnswersRound, TheHintStartsAtTheLaterOfTwoEquallyNearAnswers) {
    Begin(0, 0);
    // The answers carry no unit, as only their being right or wrong matters to the choice of a
    // slot.
    const auto answer = [&](bool correct) { return std::make_shared<RoundAnswer>(nullptr, correct); };
    Board().SetupAnswers({answer(true), answer(true), answer(false), answer(true)});
    // When two right answers are equally near the basket, the one found later wins, so the hint
    // starts at the fourth answer's slot.
    EXPECT_EQ(Board().GetCloseCorrectTransform(app.Object("Basket"))->Name(), "Slot4");
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Ruridid
