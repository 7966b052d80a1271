/*
 * Plays the letter puzzles from start to end: a letter is shown, its pieces are scattered, and
 * each is dragged to its place. Show must come before Scatter, as it loads the scene that both the
 * exploder and the puzzle live in, and until the scatter is over a drag achieves nothing. The
 * model's events are logged as words, so a test can compare the whole course of a game. The other
 * tests cover the choice of a layer for the pieces and letters that are dragged whole.
 */
#include "kit/puzzle/Puzzle.h"
#include "kit/KitFixture.h"
#include "kit/puzzle/PuzzleExploder.h"

#include "engine/render/Sprite.h"

namespace Ruridid {
namespace {

class Jigsaw : public KitFixture {
protected:
    void Show(const std::string& address) {
        Stage("  Exploder: {use: templates/kit/exploder}\n  Letter: {at: [0, -0.3], use: \"" + address + "\"}");
        // The string is shared by all letters of a test, so each one starts with an empty log.
        events.clear();
        Puzzle().model.onPartComplete += [this](bool isLast) { events += isLast ? "last" : "piece "; };
        Puzzle().model.onPartMistake += [this] { events += "mistake "; };
        Puzzle().SetVisible(true);
        app.Run(0.6f);
    }

    void Scatter() {
        const Promise<> scattered = app.Get<PuzzleExploder>("Exploder").ExplodeAsync(Puzzle().model.PartPositions());
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(app.RunUntil([&] { return scattered.IsCompleted(); }, 2));
        scattered.GetResult();
        // Called once the pieces have landed: a piece dropped in a wrong place must later return
        // to where the scatter left it.
        Puzzle().SyncPartsOriginPoints();
        Puzzle().IdleState();
        app.Run(0.4f);
    }

    PuzzlePresenter& Puzzle() { return app.Get<PuzzleView>("Letter").GetPresenter(); }
    // Place is where a piece belongs, Where is the point at which it can be taken now. They differ
    // after the scatter and meet once the piece is put in.
    Vec2 Place(size_t piece) { return Puzzle().model.PuzzleParts()[piece]->Object().Position(); }
    Vec2 Where(size_t piece) { return Puzzle().model.PuzzleParts()[piece]->DragDropPoint().Position(); }

    std::string events;
};

TEST_F(Jigsaw, EveryLetterIsScatteredInSightAndCanBePutTogether) {
    const std::vector<std::string> letters = Assets::Current().List("templates/letters/jigsaw/");
    // Without this, an empty list would let the loop below pass without testing anything.
    ASSERT_EQ(letters.size(), 33u);
    for (const std::string& address : letters) {
        SCOPED_TRACE(address);
        Show(address);
        Scatter();
        std::string expected;
        // Counts down to 0 with an unsigned index: the test comes before the decrement, so the
        // body sees 0 as its last value. Three pieces give "piece piece last".
        for (size_t piece = Puzzle().model.PuzzleParts().size(); piece-- > 0;) {
            const auto* picture = Puzzle().model.PuzzleParts()[piece]->DragDropPoint().FindInChildren<Sprite>();
            // Both corners of the picture's box must lie in view; its centre alone would let a
            // piece hang over the edge.
            EXPECT_TRUE(View::Current().VisibleRect().Contains(picture->WorldBounds().min));
            EXPECT_TRUE(View::Current().VisibleRect().Contains(picture->WorldBounds().max));
            Drag(Where(piece), Place(piece));
            expected += piece > 0 ? "piece " : "last";
        }
        EXPECT_EQ(events, expected);
        EXPECT_TRUE(Puzzle().puzzleComplete.promise.IsCompleted());
    }
}

TEST_F(Jigsaw, APieceMovesOnlyBetweenTheScatterAndItsPlace) {
    Show("templates/letters/jigsaw/_a");
    Drag(Where(0), Where(0) + 0.3f);
    // The letter is still whole here, so neither a success nor a mistake is counted.
    EXPECT_EQ(events, "");

    Scatter();
    const Vec2 scattered = Where(0);
    // Dropped on the place of another piece, it counts as a mistake and goes back to its scattered
    // position.
    Drag(scattered, Place(1));
    app.Run(1);
    EXPECT_THAT(Where(0), IsWithin(scattered, 0.01f));

    // Dropping it 0.4 off on both axes is still close enough. The drag after that shows that a
    // piece in its place can't be moved.
    Drag(scattered, Place(0) + 0.4f);
    app.Run(1);
    Drag(Where(0), Where(0) + 0.3f);
    EXPECT_THAT(Where(0), IsWithin(Place(0), 0.01f));
    EXPECT_EQ(app.Object("Item").LocalScale().x, 1);
    EXPECT_EQ(events, "mistake piece ");
}

TEST_F(Jigsaw, TheExploderTakesTheFirstLayerWithRoom) {
    Stage(R"(
  Pieces: {repeat: {count: 5, DragDropLerpPosition: {}}}
  Exploder:
    PuzzleImmediateExploder: {}
    children:
      Two: {at: [0, 2], PuzzleExploderLayer: 2, repeat: {count: 2, step: [1, 0], PuzzleExploderSlot: {}}}
      Four: {at: [0, 4], PuzzleExploderLayer: 4, repeat: {count: 4, step: [1, 0], PuzzleExploderSlot: {}}})");
    const auto all = app.Object("Pieces").FindAllInChildren<DragDropPosition>();
    auto& exploder = app.Get<PuzzleExploder>("Exploder");
    // Five pieces fit neither into the layer of 2 nor into that of 4, and they aren't divided
    // between the two.
    EXPECT_THROW(exploder.ExplodeAsync(std::vector<Ref<DragDropPosition>>(all.begin(), all.end())).GetResult(),
                 InvalidOperationError);
    exploder.ExplodeAsync(std::vector<Ref<DragDropPosition>>(all.begin(), all.begin() + 3)).GetResult();
    std::set<float> columns;
    for (const auto* piece : std::span(all).first(3)) {
        // Three are too many for Two, so all go to Four at y = 4.
        EXPECT_EQ(piece->GetPosition().y, 4);
        columns.insert(piece->GetPosition().x);
    }
    // Three different columns mean that no slot was given out twice.
    EXPECT_EQ(columns.size(), 3u);
}

TEST_F(Jigsaw, EveryWholeLetterCanBeDragged) {
    const std::vector<std::string> letters = Assets::Current().List("templates/letters/solid/");
    ASSERT_EQ(letters.size(), 33u);
    for (const std::string& address : letters) {
        Stage("  Letter: {scale: 0.5, use: \"" + address + "\"}");
        Drag({0.5f, 1}, {4.5f, 1});
        // The drag of 4 units loses 0.15 to the threshold, which the tolerance of 0.2 allows for.
        EXPECT_THAT(app.Object("Letter").Position(), IsAt(4, 0, 0.2f)) << address;
    }
}

} // namespace
} // namespace Ruridid
