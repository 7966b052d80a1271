/*
 * Plays the by-the-cells scene by handing the hero's drop check a cell directly, with no pointer
 * moves, and reads the outcome from bus events, spoken lines, colours and positions. A scene
 * starts with an opening in which drops are refused, so the tests that need a round run the app
 * past it first. The last test loads content that is too small and looks at the reported error.
 */
#include "engine/render/Sprite.h"
#include "minigames/dragreading/DragWordFixture.h"
#include "minigames/dragreading/bythecells/Board.h"

namespace Ruridid::Minigames::ByTheCells {

namespace {

using testing::HasSubstr;

class ByTheCellsTest : public DragWordFixture {
protected:
    // Calls the callback itself and not GetDragDropReceivers().CheckReceiver, the gate that the
    // between-rounds test asks. Callers let the opening pass first.
    bool Step(const Cell& cell) {
        PlayerCell& hero = The<PlayerCell>();
        return hero.CheckReceiverCallback({&hero.GetDragDrop(), &cell.Object().Get<DragDropReceiver>()});
    }
};

TEST_F(ByTheCellsTest, AStepTwoAheadIsWrongAndEverySecondWrongStepRepeatsTheTask) {
    EnterScene("by-the-cells", From("LetterWords"));
    app.Run(4);
    PlayerCell& hero = The<PlayerCell>();
    const Cell& ahead = *hero.NextCell()->NextCell();
    int mistakes = 0;
    Bus().Subscribe<MistakeArgs>(Bind(this, [&](const MistakeArgs&) { ++mistakes; }));
    // Drops what was spoken up to here, so the count below covers just the three steps.
    spoken.clear();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Step(ahead));
    EXPECT_EQ(mistakes, 3);
    EXPECT_EQ(std::ranges::count(spoken, std::string("short-task")), 1) << "the second, and not the third";
}

TEST_F(ByTheCellsTest, ARightStepSaysTheWordAndSwapsTheHeroWithTheDimmedCell) {
    EnterScene("by-the-cells", From("LetterWords"));
    app.Run(4);
    PlayerCell& hero = The<PlayerCell>();
    Cell& next = *hero.NextCell();
    // A copy taken before the step, because the swap moves the hero.
    const Vec3 heroPlace = hero.Object().Position();
    // Starts as true, so the check for false also proves that the event came.
    bool praised = true;
    Bus().Subscribe<SuccessArgs>(Bind(this, [&](const SuccessArgs& e) { praised = e.allowGratters; }));
    EXPECT_TRUE(Step(next));
    EXPECT_FALSE(praised);
    EXPECT_EQ(hero.NextCell(), next.NextCell());
    EXPECT_FLOAT_EQ(next.ObjectSprite().color.a, 0.4f);
    // The swap takes time, so places are compared after it has run.
    app.Run(2);
    EXPECT_THAT(next.Object().Position(), IsAt(heroPlace.x, heroPlace.y)) << "the used cell takes the hero's place";
    EXPECT_EQ(next.PositionTransform().Position(), heroPlace);
}

TEST_F(ByTheCellsTest, BetweenRoundsTheHeroIsRefusedEverywhere) {
    EnterScene("by-the-cells", From("LetterWords"));
    PlayerCell& hero = The<PlayerCell>();
    const DragDropReceiverEventArgs onNext{&hero.GetDragDrop(), &hero.NextCell()->Object().Get<DragDropReceiver>()};
    EXPECT_FALSE(hero.GetDragDropReceivers().CheckReceiver(onNext)) << "the opening is no round";
    app.Run(4);
    EXPECT_TRUE(hero.GetDragDropReceivers().CheckReceiver(onNext));
}

TEST_F(ByTheCellsTest, ContentThatCannotFillTheBoardFailsTheLoad) {
    // Free play deals at most the words asked for; a lesson deals every wrong word taught so far.
    EnterVariation(
        "by-the-cells", "ByTheCellsScenario: {_incorrectCount: 3}",
        {"game", "Game", "LetterWords", {}, ContentIndex("game"), MinigameMode::Minigame, MinigameContentMode::Words});
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(HasSubstr("cannot fill a board")));
}

} // namespace

} // namespace Ruridid::Minigames::ByTheCells
