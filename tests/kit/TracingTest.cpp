/*
 * Traces letters with simulated touches and builds ribbon meshes along splines, then compares
 * amounts, events and vertices. Begin stages a letter, connects to its presenter and starts the
 * run; from then on the presenter's signals write the fixture's shared fields, which the tests
 * poll while they step the app. The ribbon tests use no touches: they stage a straight line or a
 * row of ribbons and read the resulting mesh or fill amounts.
 */
#include "kit/KitFixture.h"
#include "kit/learnwrite/WriteTarget.h"
#include "kit/learnwrite/WriteTargetPart.h"

namespace Ruridid {
namespace {

class Tracing : public KitFixture {
protected:
    /// Begins the tracing of a letter, and waits until its first stroke is offered.
    void Begin(const std::string& address) {
        Stage("  Letter: {use: \"" + address + "\"}");
        events.clear();
        WriteTargetPresenter& letter = app.Get<WriteTargetView>("Letter").GetPresenter();
        // Both handlers are connected before the run starts, since a stroke offered earlier could
        // go unnoticed and leave the wait below without its signal.
        letter.startPart += [this](TovuSpline& spline) { stroke = spline; };
        letter.completePart += [this](bool isLast) {
            stroke = nullptr;
            events += isLast ? "last" : "next ";
        };
        letter.Show().Forget();
        run = letter.RunScenarioByParts();
        ASSERT_TRUE(app.RunUntil([&] { return bool(stroke); }, 1));
    }

    /// Follows the stroke with a finger that sways to either side of it, and may stop short of its end.
    void Wobble(Random& random, float sway) {
        const auto way = stroke->MeasureInWorld(8);
        const float pace = random.Range(0.15f, 0.7f), phase = random.Range(0.f, 7.f);
        // The finger circles the point at that length with radius sway, turning 2.3 radians per
        // unit, so it strays sideways and also ahead of or behind the stroke.
        const auto finger = [&](float length) {
            const float angle = phase + length * 2.3f;
            return Vec2(way.GetPoint(length).position) + Vec2(std::cos(angle), std::sin(angle)) * sway;
        };
        Press(finger(0));
        // Running one pace past the length lets the clamp land the last move at the full length:
        // for length 1 and pace 0.4 the moves go to 0.4, 0.8 and 1.
        for (float length = pace; length < way.Length() + pace; length += pace)
            MoveTo(finger(std::min(length, way.Length())), 1);
        Release();
    }

    float Amount() { return app.Get<SplineSlider>("Stroke1").GetAmount(); }

    // Null unless a stroke is on offer: startPart sets it and completePart clears it.
    Ref<TovuSpline> stroke;
    Promise<> run;
    // Completions in order; a letter of two strokes ends with "next last".
    std::string events;
};

TEST_F(Tracing, EveryLetterCanBeTracedByAWobblyFinger) {
    const std::vector<std::string> letters = Assets::Current().List("templates/letters/tracing/");
    ASSERT_EQ(letters.size(), 37u);
    Random random(11);
    for (const std::string& address : letters) {
        SCOPED_TRACE(address);
        Begin(address);
        std::string expected;
        for (int left = app.Get<WriteTargetView>("Letter").GetPresenter().GetLinesCount(); left > 0; --left) {
            ASSERT_TRUE(app.RunUntil([&] { return bool(stroke); }, 1));
            Wobble(random, 25 / kPixelsPerUnit);
            expected += left > 1 ? "next " : "last";
            // The whole string is compared, so a stroke that completes twice or out of turn fails
            // here as well as one that never completes.
            ASSERT_TRUE(app.RunUntil([&] { return events == expected; }, 0.5f)) << events;
        }
        EXPECT_TRUE(app.RunUntil([&] { return run.IsCompleted(); }, 1));
    }
}

// The stem of this letter runs from (0, 2.4) down to (0, -2.4), and its bar from left to right along the top.
constexpr const char* kT = "templates/letters/tracing/_t";

TEST_F(Tracing, AStrayFingerIsLetGoAndHasToTakeTheThumbAgain) {
    Begin(kT);
    Press({0, 2.4f});
    MoveTo({0, 0});
    MoveTo({0, 1.2f});
    // The finger went halfway and came back to 1.2 below the top. That is 1.2 of 4.8, or 0.25, so
    // the amount follows the finger backwards too.
    EXPECT_NEAR(Amount(), 0.25f, 0.01f);
    MoveTo({2, 1.2f}, 1);
    // The stray to x = 2 has ended the hold, so returning to the line, even at its very end, must
    // change nothing until a new press.
    MoveTo({0, -2.4f});
    Release();
    EXPECT_NEAR(Amount(), 0.25f, 0.01f);

    Press({0, 1.2f});
    MoveTo({0, 1}, 1);
    MoveTo({0, -2.4f}, 1);
    Release();
    EXPECT_LT(Amount(), 0.3f) << "a leap to the end is refused";
    EXPECT_EQ(events, "");
}

TEST_F(Tracing, AStrokeLetGoNearItsEndFinishesByItselfOnce) {
    Begin(kT);
    // This stops 3.7 of 4.8 along, about 0.77, and the stroke stays unfinished. The next drag
    // reaches 4.0 of 4.8, about 0.83, from where it fills up alone.
    Drag({0, 2.4f}, {0, -1.3f});
    app.Run(1);
    EXPECT_LT(Amount(), 0.8f);
    Drag({0, -1.3f}, {0, -1.6f});
    app.Run(2);
    EXPECT_EQ(Amount(), 1);
    EXPECT_EQ(events, "next ");
}

TEST_F(Tracing, AFinishedStrokeStaysFullAndALaterOneWaitsItsTurn) {
    Begin(kT);
    // This follows the bar, the second stroke, while the stem is still due.
    Drag({-1.8f, 2.4f}, {1.9f, 2.4f});
    EXPECT_EQ(app.Get<SplineSlider>("Stroke2").GetAmount(), 0);
    Press({0, 2.4f});
    MoveTo({0, -2.6f});
    // Halfway back would read 0.5 if the finished stroke still followed the finger.
    MoveTo({0, 0});
    app.Run(1);
    EXPECT_EQ(Amount(), 1);
}

class Ribbons : public KitFixture {
protected:
    /// The mesh of a ribbon along a straight line, 4 units long. The picture is 1 unit square with borders of a
    /// quarter.
    const Mesh& Build(const std::string& ribbon) {
        Assets::Current().Provide("tape.png", "", {{"size", "72,72"}, {"border", "18,18,18,18"}});
        Stage(R"(
  Line:
    TovuSpline: {detail: 4, points: [{position: [0, 0], type: line}, {position: [4, 0], type: line}]}
    MeshRenderer: {}
    )" + ribbon);
        return app.Get<MeshRenderer>("Line").mesh;
    }
};

TEST_F(Ribbons, ASlicedOneHasCapsAndEdgeBands) {
    const Mesh& mesh = Build("SplineSlicedMesh: {_spline: ., _sprite: tape}");
    // Seven cross-sections of five vertices: the five samples at x = 0 to 4 plus a cap end on
    // either side. Vertex 6 is therefore the second of the second section. Four bands by six
    // segments make 24 quads of six indices each.
    ASSERT_EQ(mesh.vertices.size(), 5u * 7);
    EXPECT_EQ(mesh.triangles.size(), 4u * 6 * 6);
    EXPECT_THAT(mesh.vertices[0], IsAt(-0.25f, 1));
    EXPECT_THAT(mesh.vertices[6], IsAt(0, 0.75f));
    EXPECT_THAT(mesh.uvs[6], IsAt(0.25f, 0.75f));
    EXPECT_THAT(mesh.vertices.back(), IsAt(4.25f, -1));

    app.Get<SplineSlicedMesh>("Line").SetFinishAmount(-3);
    app.Step();
    // An amount below zero acts as zero: only the two caps of 0.25 remain, 0.5 wide together.
    EXPECT_THAT(mesh.GetBounds().Size(), IsAt(0.5f, 2));
}

TEST_F(Ribbons, AnAdaptiveOneFitsWholeCopies) {
    // The last u coordinate is the number of copies along the 4 units. 4 / 1.6 gives 2.5; adaptive
    // rounds 4 / 1.5, about 2.67, to 3, and raises 0.4 to 1, but an empty ribbon keeps 0.
    const std::pair<std::string, float> cases[] = {{"_spriteScale: 1.6", 2.5f},
                                                   {"_spriteScale: 1.5, _adaptive: true", 3},
                                                   {"_spriteScale: 10, _adaptive: true", 1},
                                                   {"_finishAmount: 0, _adaptive: true", 0}};
    for (const auto& [fields, copies] : cases)
        EXPECT_THAT(Build("SplineTiledMesh: {_spline: ., _sprite: tape, " + fields + "}").uvs.back(), IsAt(copies, 1));
}

TEST_F(Ribbons, OneAmountFillsThemInTurn) {
    Stage(R"(
  Letter:
    SplineSlicedMeshChildAmountController: 0.6
    repeat: {count: 4, MeshRenderer: {}, SplineSlicedMesh: {_sprite: kit/ribbon},
             SplineSlicedMeshAmount: {_slicedMeshes: [.]}})");
    std::vector<float> amounts;
    for (const auto* ribbon : app.Object("Letter").FindAllInChildren<SplineSlicedMesh>())
        amounts.push_back(ribbon->GetFinishAmount());
    // 0.6 of four ribbons is 2.4 ribbons: two full ones, 0.4 of the third and none of the fourth.
    EXPECT_THAT(amounts, testing::Pointwise(testing::FloatNear(1e-5f), {1.f, 1.f, 0.4f, 0.f}));
}

} // namespace
} // namespace Ruridid
