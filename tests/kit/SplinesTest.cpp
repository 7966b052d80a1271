/*
 * Tests the spline code from the bottom up: roots of polynomials, single curves, whole geometries,
 * outlines, edges and lines measured by length, and last the components that move objects and
 * build meshes. Most inputs are small shapes whose results can be worked out by hand; the nearest
 * point is also compared with dense sampling. Two helpers build a geometry from plain positions
 * and turn it into curves.
 */
#include "kit/KitFixture.h"
#include "kit/splines/SplineMeshes.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::UnorderedElementsAre;
using Type = TovuSplinePointType;

TovuSplineGeometry Through(const std::vector<Vec2>& positions, Type type = Type::None, bool loop = false) {
    TovuSplineGeometry geometry;
    geometry.loop = loop;
    for (const Vec2& position : positions)
        geometry.points.push_back({.position = {position, 0}, .type = type});
    return geometry;
}

std::vector<BezierCurve> CurvesOf(const TovuSplineGeometry& geometry) {
    std::vector<BezierCurve> curves;
    geometry.GetCurves(curves);
    return curves;
}

TEST(CubicPoly, GivesDistinctRealRootsOfAnyDegree) {
    // Coefficients run from the cube down to the constant, and the roots are compared in order:
    // x^3 - 6x^2 + 11x - 6 gives 3, 1, 2. With 1e-8 in front, the cubic is treated as the
    // quadratic behind it, as its third root would lie near -100000000. A double root is listed
    // once, and a constant has none.
    const std::pair<CubicPoly, std::vector<float>> cases[] = {
        {{1, -6, 11, -6}, {3, 1, 2}}, {{1, 0, 0, -8}, {2}}, {{0, 1, -3, 2}, {2, 1}}, {{1e-8f, 1, -3, 2}, {2, 1}},
        {{0, 1, -2, 1}, {1}},         {{0, 1, 0, 1}, {}},   {{0, 0, 2, -1}, {0.5f}}, {{0, 0, 0, 3}, {}}};
    for (const auto& [poly, expected] : cases) {
        std::vector<float> roots;
        BezierCurve::AddCross(poly, 0, roots, 1e-5f);
        EXPECT_THAT(roots, testing::Pointwise(FloatNear(1e-4f), expected)) << poly.a << " " << poly.b << " " << poly.c;
    }
    // The other two roots of x^3 = 8 are -1 ± 1.7321i, which is why that case above lists only 2.
    EXPECT_NEAR((CubicPoly{1, 0, 0, -8}.Roots().im), 1.7321f, 1e-4f);
}

TEST(BezierCurve, ASymmetricArchIsCrossedTwice) {
    const BezierCurve arch({0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}, 8);
    std::vector<float> at;
    // The height is 6t(1 - t), which is 1.125 at t = 0.25 and again at 0.75. Its top is 1.5, so
    // 2.5 is missed; the same list comes back empty, so old results don't stay in it.
    arch.CrossY(1.125f, at, 1e-5f);
    EXPECT_THAT(at, UnorderedElementsAre(FloatNear(0.25f, 1e-5f), FloatNear(0.75f, 1e-5f)));
    arch.CrossY(2.5f, at, 1e-5f);
    EXPECT_TRUE(at.empty());
}

TEST(BezierCurve, ClampsItsParameterAndPicksItsTangentByItsHandles) {
    const Vec3 a(0, 0, 0), b(0, 2, 0), d(4, 2, 0);
    EXPECT_THAT(BezierCurve(a, b, d, d, 8).Position(2), IsAt(4, 2));
    // With both handles on the end points the curve is a straight line at even speed: a quarter of
    // the parameter is a quarter of the way. The cubic formula would give x = 0.625 here.
    EXPECT_THAT(BezierCurve(a, a, d, d, 8).Position(0.25f), IsAt(1, 0.5f));
    EXPECT_THAT(BezierCurve(a, a, d, d, 8).Tangent(0), IsAt(4, 2));
    // The end handle lies on the end point and gives no direction, so the tangent is taken from
    // the handle before it: d - b = (4, 0). The next line is the same case at the start.
    EXPECT_THAT(BezierCurve(a, b, d, d, 8).Tangent(1), IsAt(4, 0));
    EXPECT_THAT(BezierCurve(a, a, b, d, 8).Tangent(0), IsAt(0, 2));
    // All four points coincide, so there is no length to divide by, and the answer is 0.
    EXPECT_EQ(BezierCurve(d, d, d, d, 8).Projection(a, 1e-4f), 0);
}

TEST(SplineGeometry, MapsParametersToCurves) {
    auto geometry = Through({{0, 0}, {1, 0}, {5, 0}});
    // Three points make two curves that share the range evenly: 0.75 is the middle of the second,
    // from x = 1 to 5.
    EXPECT_THAT(geometry.GetPointInfo(0.75f).position, IsAt(3, 0));
    // The very end belongs to the last curve at 1, not to a third curve at 0. A parameter below
    // the range isn't clamped: -0.25 becomes -0.5 on the first curve.
    EXPECT_THAT(geometry.GetLocation(1), testing::FieldsAre(1, 1));
    EXPECT_THAT(geometry.GetLocation(-0.25f), testing::FieldsAre(0, -0.5f));
    EXPECT_EQ(geometry.GetLocationU({1, 0.5f}), 0.75f);
    // An open line holds an index past its end at the last point; a loop wraps it, so 7 becomes 1
    // with three points.
    EXPECT_THAT(geometry.GetPoint(7).position, IsAt(5, 0));

    geometry.loop = true;
    EXPECT_THAT(geometry.GetPoint(-2).position, IsAt(5, 0));
    EXPECT_THAT(geometry.GetPoint(7).position, IsAt(1, 0));
    std::vector<Vec3> vertices;
    geometry.GetDrawVertices(vertices, 32);
    // Closing the loop adds a third curve, and each gives 32 + 1 vertices, with the joints
    // repeated: 3 * 33 = 99.
    EXPECT_EQ(vertices.size(), 99u);
    Through({{0, 0}, {1, 0}}).GetDrawVertices(vertices, {0.25f, 0.75f}, 32);
    // Half of the only curve takes half of the 32 steps, and its end adds one vertex.
    EXPECT_EQ(vertices.size(), 17u);
}

TEST(SplineGeometry, OffsetsByTheWidthOfEachSideAndSurvivesARepeatedPoint) {
    auto geometry = Through({{0, 0}, {4, 0}}, Type::Spline);
    geometry.points[0].widthLeft = 2;
    // An offset to the left is multiplied by the point's left width: 0.5 * 2 = 1. To the right the
    // width was left as it is, and the line moves by 0.5.
    EXPECT_THAT(geometry.GetBezierCurveOffsetInfo(0, {0, 0, -1}, 0.5f).Position(0), IsAt(0, 1));
    EXPECT_THAT(geometry.GetBezierCurveOffsetInfo(0, {0, 0, -1}, -0.5f).Position(0), IsAt(0, -0.5f));
    // Two equal points have no direction to offset across, so the curve stays where it is and the
    // result is still a number.
    EXPECT_THAT(Through({{1, 1}, {1, 1}}, Type::Spline).GetBezierCurveOffsetInfo(0, {0, 0, -1}, 1).Position(0.5f),
                IsAt(1, 1));
}

TEST(SplineGeometry, ProjectsWithinAWindow) {
    const auto geometry = Through({{0, 0}, {1, 0}, {2, 0}});
    BezierCurvesProjection nearest;
    ASSERT_TRUE(geometry.Projection({1, 1, 0}, nearest));
    // The nearest point is the joint of both curves, at the same distance from each; the first
    // keeps it.
    EXPECT_EQ(nearest.index, 0);
    ASSERT_TRUE(geometry.Projection({2, 0, 0}, {-0.1f, 0.6f}, nearest));
    // The window ends at 0.6, a fifth into the second curve, so the nearest point allowed is x =
    // 1.2 though the position itself lies on the line.
    EXPECT_THAT(nearest.projection, IsAt(1.2f, 0));
    // A window that runs backwards has no answer, nor has a geometry with a single point, as it
    // has no curve.
    EXPECT_FALSE(geometry.Projection({}, {0.9f, 0.1f}, nearest));
    EXPECT_FALSE(Through({{0, 0}}).Projection({}, nearest));
    EXPECT_THROW(Through({}).GetPointInfo(0), ArgumentOutOfRangeError);
}

TEST(SplineGeometry, NearestPointsAgreeWithBruteForce) {
    Random random(7);
    for (int round = 0; round < 60; ++round) {
        std::vector<Vec2> positions;
        for (int i = 0; i < 5; ++i)
            positions.push_back(Vec2(2 * i, 0) + random.InsideUnitCircle() * 0.7f);
        const bool isStraight = round % 2 == 0;
        const auto geometry = Through(positions, isStraight ? Type::None : Type::Spline);
        const Vec3 position(random.Range(-1.f, 9.f), random.Range(-1.5f, 1.5f), 0);

        std::vector<Vec3> samples;
        geometry.GetDrawVertices(samples, 1000);
        float least = 100;
        for (const Vec3& sample : samples)
            least = std::min(least, glm::distance(sample, position));

        BezierCurvesProjection ofSpline, ofFilter;
        ASSERT_TRUE(geometry.Projection(position, ofSpline));
        ASSERT_TRUE(BezierCurvesFilter(CurvesOf(geometry)).Projection(position, ofFilter));
        // Samples can only be as near as the true nearest point or farther, so least is slightly
        // too large. Bent curves get ten times the tolerance of straight ones.
        EXPECT_NEAR(ofSpline.distance, least, isStraight ? 0.002f : 0.02f) << "round " << round;
        EXPECT_EQ(ofFilter.distance, ofSpline.distance);
    }
}

TEST(SplineGeometry, EditsItsPoints) {
    auto geometry = Through({{0, 0}, {2, 0}, {4, 4}});
    geometry.SwitchType(1);
    EXPECT_EQ(geometry.points[1].type, Type::Spline);
    // The handle runs along the line between the neighbours, a quarter of it long: ((0, 0) - (4,
    // 4)) / 4 = (-1, -1).
    EXPECT_THAT(geometry.points[1].prevDirection, IsAt(-1, -1));
    // The first argument only chooses the curve to split, and the new point brings its own
    // position. A place beyond the end, as in the next call, appends the point.
    geometry.InsertPoint({1, 0.5f, 0}, {.position = {1, 1, 0}});
    geometry.InsertPoint({20, 20, 0}, {.position = {8, 8, 0}});
    EXPECT_THAT(geometry[1], IsAt(1, 1));
    EXPECT_THAT(geometry[4], IsAt(8, 8));
}

TEST(Outline, TellsInsideFromOutsideAlsoLevelWithItsJoints) {
    const auto diamond = CurvesOf(Through({{-1, 0}, {0, 1}, {1, 0}, {0, -1}}, Type::None, true));
    const auto blob = CurvesOf(Through({{-1, 0}, {0, 1}, {1, 0}, {0, -1}}, Type::Spline, true));
    for (const auto& outline : {diamond, blob}) {
        // The first two points are level with the joints at the left and right, where a joint
        // counted for both of its curves would spoil a count of crossings. Two of the outside
        // points are level with the top and the bottom joint.
        for (const Vec2& inside : {Vec2(0, 0), Vec2(0.9f, 0), Vec2(0.2f, 0.6f)})
            EXPECT_TRUE(TovuPolyHelper::IsPointInsideY(outline, {inside, 0}));
        for (const Vec2& outside : {Vec2(1.1f, 0), Vec2(-2, 1), Vec2(0.5f, -1), Vec2(0.9f, 0.9f)})
            EXPECT_FALSE(TovuPolyHelper::IsPointInsideY(outline, {outside, 0}));
    }
    const auto crown = CurvesOf(Through({{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}, Type::None, true));
    // Level with the notch at (1, 1) but inside the right tooth; the second point lies in the open
    // notch between the teeth.
    EXPECT_TRUE(TovuPolyHelper::IsPointInsideY(crown, {1.5f, 1, 0}));
    EXPECT_FALSE(TovuPolyHelper::IsPointInsideY(crown, {1, 1.5f, 0}));
}

TEST(BezierCurvesFilter, LooksOnlyHalfItsDistanceBeyondABox) {
    BezierCurvesFilter filter(CurvesOf(Through({{0, 0}, {1, 0}})));
    filter.Filter({0.5f, 0.4f, 0}, 1);
    // With a distance of 1 the box reaches 0.5 further: 0.4 above the line is kept, 0.9 is left
    // out.
    EXPECT_EQ(filter.filtered.size(), 1u);
    filter.Filter({0.5f, 0.9f, 0}, 1);
    EXPECT_TRUE(filter.filtered.empty());
}

TEST(TovuEdge, CutsAtCrossingsAndBridgesGaps) {
    std::vector<TovuEdge> edges{{{0, 0, 0}, {2, 0, 0}}, {{1, -1, 0}, {1, 1, 0}}};
    TovuEdge::CreateEdgeCrosses(edges);
    // Both edges are cut at (1, 0), and each pair of halves stands where its edge was.
    EXPECT_THAT(edges, ElementsAre(TovuEdge{{0, 0, 0}, {1, 0, 0}}, TovuEdge{{1, 0, 0}, {2, 0, 0}},
                                   TovuEdge{{1, -1, 0}, {1, 0, 0}}, TovuEdge{{1, 0, 0}, {1, 1, 0}}));

    edges = {{{0, 0, 0}, {2, 0, 0}}, {{1, 0.0625f, 0}, {1, 1, 0}}};
    TovuEdge::CreateEdgeProjections(edges, 0.0625f);
    // The gap is exactly as wide as the limit, and that isn't enough: it has to be smaller. 0.0625
    // is exact in binary, so no rounding blurs the comparison.
    EXPECT_EQ(edges.size(), 2u);
    TovuEdge::CreateEdgeProjections(edges, 0.1f);
    EXPECT_EQ(edges.at(2), (TovuEdge{{1, 0, 0}, {1, 0.0625f, 0}}));
}

const PolyDistanceFunc<Vec2> kDistance = [](Vec2 a, Vec2 b) { return glm::distance(a, b); };

TEST(PolyLength, WalksOpenAndClosedLines) {
    PolyLength<Vec2> square({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kDistance, Lerp<Vec2>);
    // The open line is 3 long, so 3.5 is held at its last point.
    EXPECT_THAT(square.GetPoint(3.5f), IsAt(0, 1));
    square.loop = true;
    EXPECT_EQ(square.Length(), 4);
    // Closed, it is 4 long and 4.5 wraps to 0.5. A negative length doesn't wrap but is held at the
    // start.
    EXPECT_THAT(square.GetPoint(4.5f), IsAt(0.5f, 0));
    EXPECT_THAT(square.GetPoint(-0.5f), IsAt(0, 0));

    PolyLength<Vec2> dot({{3, 4}}, kDistance, Lerp<Vec2>);
    for (const bool loop : {false, true}) {
        dot.loop = loop;
        // A single vertex has no length to divide or wrap by, whether the line is open or closed.
        EXPECT_THAT(dot.GetPoint(2), IsAt(3, 4));
    }
}

TEST(PolyLengthList, GrowsAtItsHeadAndIsCutAtItsTail) {
    PolyLengthList<Vec2> trail(kDistance, Lerp<Vec2>);
    EXPECT_EQ(trail.GetLookupResult(2), LengthLookupResult());
    EXPECT_THROW(trail.LimitLength(1), ArgumentOutOfRangeError);
    for (int x = 0; x <= 4; ++x)
        trail.Add({x, 0});
    // The result holds the two vertices and the rest after the first. Exactly on vertex 2 it takes
    // the segment that starts there, and beyond the end the last one keeps the whole excess: 5 - 3
    // = 2.
    EXPECT_EQ(trail.GetLookupResult(2), (LengthLookupResult{2, 3, 0}));
    EXPECT_EQ(trail.GetLookupResult(5), (LengthLookupResult{3, 4, 2}));
    // Only 0.009 away from the head, so it doesn't become a vertex of its own: the lengths below
    // go up in whole steps.
    trail.InsertFirst({-0.009f, 0});
    trail.InsertFirst({-1, 0});
    trail.LimitLength(2.5f);
    // Cutting drops whole vertices and keeps the first one past the limit. The line now runs from
    // x = -1 to 2 and is 3 long, so 2.5 can still be reached, at x = 1.5.
    EXPECT_THAT(trail.VerticesLength(), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(trail.GetPoint(2.5f), IsAt(1.5f, 0));
}

using SplineComponents = KitFixture;

TEST_F(SplineComponents, APathMovesItsTargetByArcLengthInTheWorld) {
    Stage(R"(
  Way:
    at: [0, 2]
    TovuSpline: {points: [[[0, 0]], [[1, 0]], [[4, 0]]]}
    TovuSplinePath: {_spline: ., _target: Star, _amount: 0.5}
  Star: {})");
    // Half of the length of 4 is x = 2; half of the parameter would be the joint at x = 1. The y
    // of 2 comes from the position of Way.
    EXPECT_THAT(app.Object("Star").Position(), IsAt(2, 2));
    // The target's z axis is turned along the path.
    EXPECT_THAT(app.Object("Star").TransformVector({0, 0, 1}), IsAt(1, 0));
}

TEST_F(SplineComponents, BuildMeshes) {
    Stage(R"(
  Left: {at: [0, 2], scale: 2, TovuSpline: {}}
  Right: {TovuSpline: {}, Tovu2SplineMesh: {leftSpline: Left, rightSpline: .}}
  Square:
    TovuSpline: {loop: true, detail: 2, points: [[[-2, -2]], [[2, -2]], [[2, 2]], [[-2, 2]]]}
    TovuConvexSpline2Mesh: {spline: ., meshFilter: .}
    TovuConvexSpline2RingMesh: {spline: ., meshFilter: ., uScale: 3})");
    Mesh mesh;
    app.Get<Tovu2SplineMesh>("Right").BuildMesh(mesh);
    // Eleven rows of three vertices; ten strips between them with four triangles each make 10 * 4
    // * 3 = 120 indices.
    ASSERT_EQ(mesh.vertices.size(), 33u);
    EXPECT_EQ(mesh.triangles.size(), 120u);
    // Halfway between the starts of the two splines, (-1, 0) on the right and (-2, 2) on the left,
    // where the scale of 2 and the position of Left are included.
    EXPECT_THAT(mesh.vertices[1], IsAt(-1.5f, 1));
    EXPECT_THAT(mesh.vertices.back(), IsAt(2, 2));

    app.Get<TovuConvexSpline2RingMesh>("Square").BuildMesh(mesh);
    // Four sides in two steps give 8 places on the outline, and the first is repeated so that u
    // can end at 3 where it began at 0. Each place has two vertices.
    ASSERT_EQ(mesh.vertices.size(), 18u);
    EXPECT_THAT(mesh.vertices[2], IsAt(0, -1));
    EXPECT_THAT(mesh.uvs.back(), IsAt(3, 1));

    app.Get<TovuConvexSpline2Mesh>("Square").BuildMesh(mesh);
    EXPECT_EQ(mesh.triangles.size(), 8u * 3);
    TovuMeshBroker broker;
    broker.FromMesh(mesh, app.Object("Left"));
    // Adds the broker to itself, so the lists that are read are those that grow.
    broker.Add(broker);
    broker.ToMesh(mesh);
    // The corner (-2, -2) is taken into the space of Left, scaled by 2 and raised by 2: (-4, -2).
    EXPECT_THAT(mesh.vertices[1], IsAt(-4, -2));
    // The second copy's indices are moved on by the 9 vertices of the first.
    EXPECT_EQ(mesh.triangles[8 * 3], 9);

    app.Get<TovuSpline>("Square").points.clear();
    app.Get<TovuConvexSpline2Mesh>("Square").BuildMesh(mesh);
    // The mesh still held triangles from the calls above, so building from a spline without points
    // has to empty it.
    EXPECT_TRUE(mesh.triangles.empty());
}

} // namespace
} // namespace Ruridid
