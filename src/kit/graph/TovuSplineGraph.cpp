/*
 * Turns splines into stored edges, stored edges into a graph, and the graph into shortest ways.
 * Baking runs on load only when no edges are stored, and Init must have run before a way is asked
 * for. Edges and nodes are local, so world positions are converted before the lookup.
 */
#include "kit/graph/TovuSplineGraph.h"

#include "kit/splines/TovuSpline.h"

namespace Ruridid {
namespace {

std::vector<TovuSplineGraph::Graph::SegmentData> ToSegments(std::span<const TovuEdge> edges) {
    std::vector<TovuSplineGraph::Graph::SegmentData> segments;
    for (const TovuEdge& edge : edges)
        segments.push_back({edge.p1, edge.p2, edge.Length(), edge});
    return segments;
}

} // namespace

void TovuSplineGraph::Validate() {
    if (bakedEdges.empty() && splinesRoot)
        Bake();
}

void TovuSplineGraph::Init() {
    _graph.emplace(std::span<const Vec3>(), ToSegments(bakedEdges), EqualityComparerVector3Xy{projectionDistance},
                   true);
    // The search points into the graph's nodes, so a new graph always needs a new search.
    _dijkstraSearch.emplace(*_graph);
}

void TovuSplineGraph::Bake() {
    const BezierCurvesFilter filter(splinesRoot->FindAllInChildren<TovuSpline>());
    std::vector<TovuEdge> edges;
    filter.GetEdges(edges);
    TovuEdge::CreateEdgeCrosses(edges);
    TovuEdge::CreateEdgeProjections(edges, projectionDistance);

    // Curve ends go in as priority nodes, so nearby edge points snap to them and not the other way
    // round.
    std::vector<Vec3> curveEnds;
    for (const BezierCurve& curve : filter.curves)
        curveEnds.insert(curveEnds.end(), {curve.PointBase1(), curve.PointBase2()});
    const Graph merged(curveEnds, ToSegments(edges), EqualityComparerVector3Xy{projectionDistance}, true);

    // Merging runs before the conversion, so here `projectionDistance` applies to coordinates not
    // yet made local; Init applies it to local ones.
    bakedEdges.clear();
    for (const Graph::Segment& segment : merged.segments)
        bakedEdges.push_back(
            {Object().InverseTransformPoint(segment.node0->data), Object().InverseTransformPoint(segment.node1->data)});
}

const TovuSplineGraph::Node* TovuSplineGraph::FindClosestNode(Vec3 value) const {
    const Vec3 local = Object().InverseTransformPoint(value);
    const auto& nodes = GetGraph().nodes;
    // Unlike the merging of nodes, this distance counts z too.
    const auto closest =
        std::ranges::min_element(nodes, {}, [&](const Node& node) { return glm::distance(node.data, local); });
    return closest == nodes.end() ? nullptr : &*closest;
}

void TovuSplineGraph::FindWay(Vec3 startPosition, Vec3 finishPosition, Way& result) {
    const Node *start = FindClosestNode(startPosition), *finish = FindClosestNode(finishPosition);
    // SetStart clears the parent links of the last search, which BuildResult would otherwise
    // follow.
    _dijkstraSearch->SetStart(start);
    _dijkstraSearch->SetEnd(finish);
    _dijkstraSearch->Search();
    _dijkstraSearch->BuildResult(result);
}

Color TovuSplineGraph::ChooseColor(int count) {
    constexpr unsigned kColors[] = {0xFF0000, 0xFF00FF, 0xFFFFFF, 0xFFEB04};
    return Color::FromRgb(count >= 0 && count < 4 ? kColors[count] : 0x00FF00);
}

} // namespace Ruridid
