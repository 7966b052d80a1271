/*
 * Plays the table-tidying game with real taps on a small scene and checks picking, undoing,
 * clearing and scoring. The fixture builds the scene and records each value the controller sends
 * through groupCleaned, so a test can compare both the number and the order of reports. Started
 * must come before taps that are meant to count, since the mess is inert until the intro is over.
 * Tests that stop with groups still untidied terminate the game's promise themselves.
 */
#include "story/engine/minigames/table/StoryTableGame.h"
#include "app/Features.h"
#include "engine/physics/Collider.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryObjects.h"
#include "support/Await.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story::MiniGames::TableGame {
namespace {

/// A small table: the cups (two things), the books (two things) and a lone pear, each with its tidy thing.
class TableGameTest : public testing::Test {
protected:
    TableGameTest() : app(RegisterFeatures) {
        // Behind and the pear share the position [5, 2], so a tap there can land on either one.
        // The last test depends on this, so move them together.
        app.Load(R"(
children:
  Camera: {at: [0, 0, -10], tag: MainCamera, Camera: {}, PhysicsRaycaster: {}}
  Audio: {use: templates/audio-service}
  Glow: {StoryGlowService: {_storyGlowFactory: .}, StoryGlowFactory: {}}
  Skip:
    Animator: {use: animators/pop-visible}
    BoolAnimator: {}
    StorySkipButton: {_visibleAnimator: ., _skipButton: Skip}
    Button: {}
  Behind: {use: templates/story/kit/prop, at: [5, 2]}
  Hero:
    Animator: {use: animators/pop-visible}
    BoolAnimator: {}
    StoryHeroSpeaker: {}
    StoryHero: {_heroSpeaker: ., _visibleAnimator: .}
  Game:
    use: templates/story/kit/game
    StoryTableGameGameplay: {_commentProvider: Comments, _controller: Board, _introPhrase: voice/cinderella-3/table-game-intro}
    children:
      Comments: {StoryMiniGameCommentProvider: {_speaker: /Hero}}
      Board:
        StoryTableGameMessGroupController: {_groups: [Board/Cups, Board/Books, Board/Pear], _looseSound: Undo}
        children:
          Undo: {StorySoundTrigger: {enabled: false, _sound: sfx/mistake}}
          Cups:
            StoryTableGameMessGroup: {_objects: "Cups/Mess/*", _cleaningResult: Cups/Tidy}
            children:
              Mess:
                repeat: {use: templates/story/kit/table-thing, each: [[-5, 2], [-3, 2]]}
              Tidy: {use: templates/story/kit/table-tidy, at: [-4, -2]}
          Books:
            StoryTableGameMessGroup: {_objects: "Books/Mess/*", _cleaningResult: Books/Tidy}
            children:
              Mess:
                repeat: {use: templates/story/kit/table-thing, image: fluent/scroll, each: [[0, 2], [2, 2]]}
              Tidy: {use: templates/story/kit/table-tidy, at: [0, -2], image: fluent/books}
          Pear:
            StoryTableGameMessGroup: {_objects: "Pear/Mess/*", _cleaningResult: Pear/Tidy}
            children:
              Mess:
                repeat: {use: templates/story/kit/table-thing, image: fluent/pear, each: [[5, 2]]}
              Tidy: {use: templates/story/kit/table-tidy, at: [4, -2], image: fluent/basket}
)");
        app.Step(2);
        // True means that the tap finished its group; a first pick in a larger group and an undo
        // both report false.
        app.Get<StoryTableGameMessGroupController>("Game/Board").groupCleaned +=
            [this](bool cleaned) { reports.push_back(cleaned); };
    }

    StoryMiniGameBranch& Branch() { return app.Get<StoryMiniGameBranch>("Game"); }
    // Things are numbered from 1 within their group, in the order of the positions listed under
    // "each".
    StoryTableGameMessedObject& Thing(std::string_view group, int number) {
        return app.Get<StoryTableGameMessedObject>(Format("Game/Board/{0}/Mess/Item{1}", group, number));
    }
    const StoryTableGameMessGroup* Current() {
        // Null while no group is in progress: before the first pick, after an undo and after a
        // group is finished.
        return app.Get<StoryTableGameMessGroupController>("Game/Board").ActiveGroup();
    }
    const StoryTableGameMessGroup* Group(std::string_view name) {
        return &app.Get<StoryTableGameMessGroup>(Format("Game/Board/{0}", name));
    }
    void TapOn(std::string_view group, int number) {
        // Aims at the middle of the collider's bounds rather than at the object's position, so the
        // tap hits even if the collider sits off centre.
        Tap(View::Current().WorldToScreen(Thing(group, number).Object().Get<Collider>().WorldBounds().Center()));
        app.Step();
    }
    /// Until the intro has been said and the mess takes taps.
    Promise<> Started() {
        const Promise<> played = Branch().Play();
        auto& hero = app.Get<StoryHeroSpeaker>("Hero");
        EXPECT_TRUE(app.RunUntil([&] { return hero.IsSpeaking(); }, 5)) << "the intro";
        // This tap must leave no trace: the thing stays unpicked, and the first test then finds
        // the list of reports still empty.
        TapOn("Cups", 1);
        EXPECT_FALSE(Thing("Cups", 1).IsActive()) << "inert while the intro is said";
        EXPECT_TRUE(app.RunUntil([&] { return !hero.IsSpeaking(); }, 20));
        app.Step(2);
        // Handed back so that the caller can await the end of the game or terminate it early.
        return played;
    }

    TestApp app;
    std::vector<bool> reports;
};

TEST_F(TableGameTest, AGroupIsPickedInAnyOrderUndoneByAnotherGroupAndCountsOnceCleared) {
    const Promise<> played = Started();
    // The total counts groups, not things: five things lie on the table, but only three points can
    // be won.
    EXPECT_EQ(Branch().TotalScore(), 3);
    EXPECT_TRUE(reports.empty());

    TapOn("Cups", 2);
    EXPECT_TRUE(Thing("Cups", 2).IsActive());
    EXPECT_EQ(Current(), Group("Cups"));
    // The first tap on this cup gave the one false in the list; this second tap adds no report.
    TapOn("Cups", 2);
    EXPECT_EQ(reports, std::vector<bool>{false}) << "a picked thing only bounces";

    // A thing of another group only undoes the cups; it is not picked itself.
    TapOn("Books", 1);
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Thing("Cups", 2).IsActive());
    EXPECT_FALSE(Thing("Books", 1).IsActive());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Group("Cups")->PickedObjects(), 0);

    // The tap that undid the cups picked nothing, so both books still have to be tapped, here in
    // reverse order.
    TapOn("Books", 2);
    TapOn("Books", 1);
    EXPECT_EQ(reports.back(), true);
    EXPECT_EQ(Current(), nullptr);
    // The report and the cleared current group are there right after the last tap, but the point
    // may take up to two seconds to arrive.
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 1; }, 2));
    EXPECT_TRUE(Thing("Books", 1).IsCleared() && Thing("Books", 2).IsCleared());
    const auto& tidy = app.Object("Game/Board/Books/Tidy");
    EXPECT_TRUE(app.RunUntil([&] { return tidy.LocalScale().x > 0.99f; }, 3)) << "the books stand tidy";

    // The lone pear clears on its first tap.
    TapOn("Pear", 1);
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 2; }, 2));
    TapOn("Cups", 1);
    TapOn("Cups", 2);
    Await(app, played);
    EXPECT_EQ(Branch().Score(), 3);
    // Eight taps give seven reports: cup 2 false, cup 2 again nothing, book 1 false for the undo,
    // book 2 false, book 1 true, the pear true, cup 1 false, cup 2 true.
    EXPECT_EQ(reports, (std::vector<bool>{false, false, false, true, true, false, true}))
        << "one report for every tap that reached the table";
}

// A cleared group's things ignore taps, however they were hidden: otherwise a tap could make that group current again,
// and after an undo it could be finished and counted a second time while another group is left.
TEST_F(TableGameTest, AClearedGroupTakesNoMoreTapsAndCannotCountTwice) {
    const Promise<> played = Started();
    TapOn("Pear", 1);
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 1; }, 2));
    const size_t heard = reports.size();

    PointerEvent tap{};
    // Calls the handler directly and so skips the pointer's search for a collider; the thing
    // itself has to refuse the click, not just be out of reach.
    Thing("Pear", 1).OnPointerClick(tap);
    app.Step();
    EXPECT_EQ(reports.size(), heard);
    EXPECT_EQ(Current(), nullptr);

    TapOn("Cups", 1);
    // With the cups half done, a click accepted from another group would undo them, as the books
    // did in the test before. The cups staying current shows that the pear's click was dropped
    // entirely.
    Thing("Pear", 1).OnPointerClick(tap);
    app.Step(3);
    EXPECT_EQ(Current(), Group("Cups")) << "the cups are still in progress";
    EXPECT_EQ(Branch().Score(), 1);
    EXPECT_FALSE(Branch().IsEnded());
    // The cups and the books are still untidied, so the game wouldn't end by itself.
    played.Terminate();
}

// The game's view is only faded out while the chapter plays on: its mess must leave the pointer to the chapter's own
// things behind it, before the game and once it is tidied.
TEST_F(TableGameTest, TheMessTakesThePointerOnlyWhileTheGameIsOn) {
    auto& behind = app.Get<StoryClickableHighlightingObject>("Behind");
    // Tells whether a tap at that spot reaches the object behind. It begins waiting and steps a
    // frame before the tap, so that the object is already listening when the tap comes.
    const auto tapBehind = [&] {
        const Promise<> tapped = behind.WaitActivate();
        app.Step();
        Tap(OnScreen(behind.Object()));
        // The result is ignored on purpose: running out the second without an activation is a
        // valid answer, read from the promise below.
        app.RunUntil([&] { return tapped.IsCompleted(); }, 1);
        // Read before Terminate, so that ending the wait can't affect the answer.
        const bool reached = tapped.IsCompleted();
        tapped.Terminate();
        app.Step();
        return reached;
    };
    EXPECT_TRUE(tapBehind()) << "the pear, not yet shown, lets the tap through";

    const Promise<> played = Started();
    const size_t heard = reports.size();
    EXPECT_FALSE(tapBehind()) << "the pear takes it while the game is on";
    // The tap was not lost: it landed on the pear, which is alone in its group, so this one tap
    // also clears the group and brings the point awaited next.
    EXPECT_EQ(reports.size(), heard + 1);
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 1; }, 2));
    EXPECT_TRUE(tapBehind()) << "the pear, cleared away, lets it through again";
    played.Terminate();
}

} // namespace
} // namespace Ruridid::Story::MiniGames::TableGame
