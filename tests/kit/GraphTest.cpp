/*
 * Checks graphs, searches and spatial trees, mostly against a slow but simple calculation of the
 * same answer. The graph tests go from plain numbers to paths cut out of splines and on to a
 * walker that follows them after a press. The tree tests move boxes about and compare what a
 * search finds with what the camera's view sees. Random input uses fixed seeds, so a failing round
 * can be repeated.
 */
#include "kit/KitFixture.h"
#include "kit/graph/DynamicBspTree.h"
#include "kit/graph/TovuSplineGraph.h"

#include "engine/render/Camera.h"

namespace Ruridid {
namespace {

using NumberGraph = TovuGraph<int, char>;

TEST(TovuGraph, MergesNodesAndMaySkipRepeats) {
    // Values at most 1 apart share a node, and the one that came first gives it its data. Here 12
    // joins 11, 10 and 12 in the records join 11 as well, and 1 joins 0, while 9 is 2 away from 11
    // and gets its own: three nodes, 11, 0 and 9.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    const std::vector<NumberGraph::SegmentData> records{{0, 10, 1}, {9, 1, 1}, {10, 12, 1}};
    const std::vector priority{11, 12};
    NumberGraph lean(priority, records, near, true), full(priority, records, near, false);
    ASSERT_EQ(lean.nodes.size(), 3u);
    EXPECT_EQ(lean.FindNode(10)->data, 11);
    // The record from 10 to 12 has both ends in node 11. The lean graph drops such a loop, while
    // the full one keeps it.
    EXPECT_EQ(lean.segments.size(), 2u);
    EXPECT_EQ(full.segments.size(), 3u);
    // Node 11 has one connection to 0 and two from the loop, which is entered once for each end.
    EXPECT_EQ(full.nodes[0].connections.size(), 3u);

    const std::vector<NumberGraph::SegmentData> thereAndBack{{0, 10, 1}, {10, 0, 1}};
    // The way back counts as a repeat, so segments have no direction here.
    EXPECT_EQ(NumberGraph({}, thereAndBack, near, true).segments.size(), 1u);
}

TEST(TovuGridData, ClampsToItsCells) {
    TovuGridData<int> grid;
    EXPECT_THROW(grid.GetCell(0, 0), ArgumentOutOfRangeError);
    grid.Initialize(3, 4);
    grid.SetCell(5, 2, 7);
    // Cells lie column by column with 4 to a column: x = 5 is clamped to 2, and 2 * 4 + 2 = 10.
    // Below, (-1, 9) becomes (0, 3), which is index 3.
    EXPECT_EQ(grid.cells[10], 7);
    EXPECT_EQ(grid.CalcIndex(-1, 9), 3);
}

TEST(DijkstraSearch, AgreesWithBruteForce) {
    constexpr int kCount = 14;
    // Large but finite, so two of them can be added without overflowing a float, and the minimum
    // of any such sum is still exactly this value.
    constexpr float kNoWay = 1e9f;
    Random random(3);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> values(kCount);
        // Each value equals its index, which lets a node's data address the cost matrix directly.
        std::iota(values.begin(), values.end(), 0);
        std::vector<NumberGraph::SegmentData> records;
        for (int i = 0; i < 18; ++i)
            records.push_back({random.Range(0, kCount), random.Range(0, kCount), float(random.Range(1, 9))});
        NumberGraph graph(values, records, std::equal_to(), true);

        std::vector cost(kCount, std::vector(kCount, kNoWay));
        for (const int i : values)
            cost[i][i] = 0;
        // Reads the segments of the finished graph and not the records, since repeats were dropped
        // there and the weight that was kept is the one that counts. Both directions get it.
        for (const auto& s : graph.segments)
            cost[s.node0->data][s.node1->data] = cost[s.node1->data][s.node0->data] = s.weight;
        // Floyd-Warshall: via has to be the outermost loop, because each round builds on the
        // shortest ways through all earlier values.
        for (const int via : values)
            for (const int from : values)
                for (const int to : values)
                    cost[from][to] = std::min(cost[from][to], cost[from][via] + cost[via][to]);

        DijkstraSearch search(graph);
        std::vector<const DijkstraNode<int, char>*> way;
        for (const auto& from : graph.nodes) {
            for (const auto& to : graph.nodes) {
                search.SetStart(&from);
                search.SetEnd(&to);
                search.Search();
                search.BuildResult(way);
                // Without a way the result holds just the end node, so its front isn't the start
                // and the cost stays kNoWay. With start and end the same it holds one node as
                // well, but at cost 0.
                float walked = way.front()->node == &from ? 0 : kNoWay;
                for (size_t i = 1; i < way.size(); ++i)
                    walked += graph.FindSegment(*way[i - 1]->node, *way[i]->node)->weight;
                ASSERT_EQ(way.back()->node, &to);
                // Exact comparison works because the weights are small whole numbers, whose sums a
                // float holds without rounding.
                ASSERT_EQ(walked, cost[from.data][to.data]);
                ASSERT_TRUE(walked < kNoWay || way.size() == 1);
            }
        }
        const NumberGraph::Node stranger{};
        EXPECT_THROW(search.SetStart(nullptr), ArgumentError);
        EXPECT_THROW(search.SetEnd(&stranger), std::out_of_range);
    }
}

using SplineGraph = KitFixture;

TEST_F(SplineGraph, JoinsCrossingPathsAndLeavesOutInactiveOnes) {
    Stage(R"(
  Maze:
    at: [10, 0]
    TovuSplineGraph: {splinesRoot: .}
    children:
      Across: {TovuSpline: {detail: 1}}
      Down: {rotation: 90, TovuSpline: {detail: 1}}
      Shortcut: {active: false, TovuSpline: {detail: 1, points: [[[-1, 0]], [[0, 1]]]}}
      Island: {at: [5, 5], TovuSpline: {detail: 1}})");
    auto& graph = app.Get<TovuSplineGraph>("Maze");
    // Asks in world positions but returns nodes in the Maze's own space: the question (10, 2) lies
    // nearest to the world point (10, 1), which comes back as (0, 1).
    const auto way = [&](Vec2 from, Vec2 to) {
        TovuSplineGraph::Way found;
        graph.FindWay({from, 0}, {to, 0}, found);
        std::vector<Vec3> points;
        for (const auto* step : found)
            points.push_back(step->node->data);
        return points;
    };
    // The middle node exists only because Across and Down are cut where they cross. Were Shortcut
    // active, it would join the two outer nodes directly.
    EXPECT_THAT(way({0, 0}, {10, 2}), testing::ElementsAre(IsAt(-1, 0), IsAt(0, 0), IsAt(0, 1)));
    // No path leads to Island, so the answer is its nearest node alone.
    EXPECT_THAT(way({0, 0}, {20, 5}), testing::ElementsAre(IsAt(6, 5)));

    graph.bakedEdges.clear();
    graph.Init();
    EXPECT_EQ(graph.FindClosestNode({}), nullptr);
    EXPECT_THROW(way({}, {}), ArgumentError);
}

class Labyrinth : public KitFixture {
protected:
    // Takes pairs of points such as "[[0, 0], [-2, 0]]", separated by commas; an empty string
    // leaves the list, and so the maze, empty.
    void Load(const std::string& edges) {
        Stage(R"(
  Ground: {EventBusInstaller: {}, LabyrinthInstaller: [Camera, Maze], BoxCollider: {size: 20}, LabyrinthInputController: {}}
  Marker: {LabyrinthClickIndicator: [., .], Animator: {use: animators/bounce}, TriggerAnimator: {}}
  Walker: {LabyrinthCharacterMove: Legs, children: {Legs: {Animator: {use: animators/walk}, BoolAnimator: {}}}}
  Maze: {TovuSplineGraph: {bakedEdges: [)" +
              edges + "]}}");
    }
};

TEST_F(Labyrinth, TheWalkerFollowsThePathsAtItsSpeed) {
    Load("[[0, 0], [-2, 0]], [[-2, 0], [-2, 2]]");
    Press({-3, 3});
    EXPECT_THAT(app.Object("Marker").Position(), IsAt(-2, 2));
    app.Run(0.4f);
    // The first leg of 2 units takes 0.4 s, which is 5 units a second. The whole way of 4 units
    // needs 0.8 s, so it is done after the full second.
    EXPECT_THAT(app.Object("Walker").Position(), IsAt(-2, 0, 0.2f));
    app.Run(0.6f);
    EXPECT_THAT(app.Object("Walker").Position(), IsAt(-2, 2));
    // The one sideways leg led to the left, so the walker stays mirrored.
    EXPECT_EQ(app.Object("Walker").LocalScale().x, -1);
}

TEST_F(Labyrinth, NothingHappensInAnEmptyMaze) {
    Load("");
    Press({-3, 3});
    app.Run(0.2f);
    EXPECT_THAT(app.Object("Walker").Position(), IsAt(0, 0));
}

struct Box : IAabb {
    Bounds bounds;
    Bounds GetBounds() const override { return bounds; }
};

using Culling = KitFixture;

TEST_F(Culling, AgreesWithBruteForceAsItemsMoveAndLeave) {
    Stage("");
    Random random(5);
    const auto somewhere = [&] { return Vec3(random.InsideUnitCircle() * 40.f, random.Range(-40.f, 40.f)); };
    DynamicBspTree<const Box*> tree({Bounds::FromCenter({}, Vec3(100)), 7});
    // The tree is given addresses of these elements, so the vector must not grow or shrink while
    // the tree is in use.
    std::vector<Box> boxes(200);
    auto& camera = app.Get<Camera>("Camera");
    size_t seen = 0;
    for (int round = 0; round < 20; ++round) {
        for (Box& box : boxes) {
            box.bounds = Bounds::FromCenter(somewhere(), Vec3(random.Range(0.1f, 8.f)));
            // Covers both cases: all boxes are new in the first round, and later this moves them
            // and puts back the one removed in the round before.
            tree.InsertOrUpdate(&box);
        }
        tree.Remove(&boxes[round]);
        camera.perspective = round % 2 == 0;
        camera.Object().SetPosition(somewhere());
        camera.Object().SetLocalEuler(somewhere() * 3.f);

        std::vector<const Box*> expected, found;
        for (const Box& box : boxes)
            if (&box != &boxes[round] && camera.GetView().Sees(box.bounds))
                expected.push_back(&box);
        FrustumWorldPlanes frustum;
        FrustumPlanesExtension::FromCamera(frustum, camera);
        tree.Search(frustum, found);
        // The brute force list is in address order because it walks the vector; the search
        // promises no order, so its result is sorted to match.
        std::ranges::sort(found);
        EXPECT_EQ(found, expected);
        seen += found.size();
    }
    // Keeps the test from passing on empty lists alone.
    EXPECT_GT(seen, 100u);
    EXPECT_THROW(tree.Remove(nullptr), std::out_of_range);

    std::vector<const Box*> all;
    tree.SetConfig({Bounds::FromCenter({}, Vec3(2)), 2});
    tree.GetAll(all);
    // The new bounds are far smaller than the area of the boxes, and still none is lost; only the
    // box removed in the last round is missing.
    EXPECT_EQ(all.size(), boxes.size() - 1);
}

TEST(DynamicBspTree, HalvesItsLongestSide) {
    DynamicBspTree<int>::Nodes nodes;
    const DynamicBspTree<int> tree;
    tree.GetAllNodes(nodes);
    // 511 is 2^9 - 1, the number of nodes in a full binary tree of nine levels.
    ASSERT_EQ(nodes.size(), 511u);
    EXPECT_EQ(nodes[8]->GetBounds(), (Bounds{{256, 384, 384}, Vec3(512)}));
}

} // namespace
} // namespace Ruridid
