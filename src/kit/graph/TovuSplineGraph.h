#pragma once

#include "engine/scene/Component.h"
#include "kit/graph/DijkstraSearch.h"
#include "kit/splines/TovuEdge.h"

namespace Ruridid {

/// The paths of a scene as a graph of straight edges, with the shortest way between two places. Node positions are in
/// this object's local space. A scene may store the edges, or only the splines, which are then baked as it loads.
class TovuSplineGraph : public Component {
public:
    using Graph = TovuGraph<Vec3, TovuEdge>;
    using Node = Graph::Node;
    /// Each entry's `node->data` is a point to walk through.
    using Way = std::vector<const DijkstraNode<Vec3, TovuEdge>*>;

    /// Calls points equal that are no further than `eps` apart in x and in y.
    struct EqualityComparerVector3Xy {
        float eps = 0;
        bool operator()(Vec3 x, Vec3 y) const { return std::abs(x.x - y.x) <= eps && std::abs(x.y - y.y) <= eps; }
    };

    /// Builds the graph from `bakedEdges`. Nodes and ways found before are no longer valid.
    void Init();
    /// Rewrites `bakedEdges` from the active splines under `splinesRoot`, joining paths that cross or nearly touch.
    void Bake();

    /// The first of the nodes nearest to a world position; null when there is no node.
    const Node* FindClosestNode(Vec3 value) const;
    /// The shortest way between the nodes nearest to two world positions, both included; only the finish when it cannot
    /// be reached. Throws ArgumentError when there is no node.
    void FindWay(Vec3 startPosition, Vec3 finishPosition, Way& result);

    const Graph& GetGraph() const { return _graph.value(); }
    SceneObject& GraphTransform() const { return Object(); }
    /// The colour in which a debugging view shows a node with so many connections.
    static Color ChooseColor(int count);

    /// Points this close in x and in y are one node, and ends this close to a path are joined to it.
    float projectionDistance = 0.1f;
    Ref<SceneObject> splinesRoot;
    std::vector<TovuEdge> bakedEdges;

private:
    void Validate() override;
    void OnCreate() override { Init(); }

    std::optional<Graph> _graph;
    std::optional<DijkstraSearch<Vec3, TovuEdge>> _dijkstraSearch;

    BOOST_DESCRIBE_CLASS(TovuSplineGraph, (Component), (projectionDistance, splinesRoot, bakedEdges), (), ())
};

} // namespace Ruridid
