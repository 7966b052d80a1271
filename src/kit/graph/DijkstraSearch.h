#pragma once

#include "kit/graph/TovuGraph.h"

#include <limits>
#include <unordered_map>

namespace Ruridid {

template <class TNode, class TSegment>
struct DijkstraNode;

template <class TNode, class TSegment>
struct DijkstraConnection {
    DijkstraNode<TNode, TSegment>* node;
    float weight;
};

/// What a search knows about one node of its graph.
template <class TNode, class TSegment>
struct DijkstraNode {
    static constexpr float kUnreached = std::numeric_limits<float>::max();

    const TovuGraphNode<TNode, TSegment>* node = nullptr;
    /// The lightest first.
    std::vector<DijkstraConnection<TNode, TSegment>> sortedConnections;
    float totalWeight = kUnreached;
    bool visited = false, added = false;
    DijkstraNode* parent = nullptr;

    void Clear() {
        totalWeight = kUnreached;
        visited = added = false;
        parent = nullptr;
    }
};

/// Sorts the heaviest node first.
struct DijkstraNodeComparer {
    bool operator()(const auto* x, const auto* y) const { return x->totalWeight > y->totalWeight; }
};

/// Sorts the lightest connection first.
struct DijkstraConnectionComparer {
    bool operator()(const auto& x, const auto& y) const { return x.weight < y.weight; }
};

/// Finds cheapest ways through a graph as it was when the search was made, without allocating. One search is
/// SetStart, SetEnd, Search, BuildResult. The graph must outlive it.
template <class TNode, class TSegment>
class DijkstraSearch {
public:
    using GraphNode = TovuGraphNode<TNode, TSegment>;
    using Node = DijkstraNode<TNode, TSegment>;

    explicit DijkstraSearch(const TovuGraph<TNode, TSegment>& graph) {
        _nodes.reserve(graph.nodes.size());
        _workList.reserve(graph.nodes.size());
        for (const GraphNode& graphNode : graph.nodes)
            _graphNode2DijkstraNode[&graphNode] = &_nodes.emplace_back(Node{&graphNode});
        for (Node& node : _nodes) {
            for (const auto& connection : node.node->connections)
                node.sortedConnections.push_back({Find(connection.node), connection.weight});
            std::stable_sort(node.sortedConnections.begin(), node.sortedConnections.end(),
                             DijkstraConnectionComparer());
        }
    }
    DijkstraSearch(const DijkstraSearch&) = delete;
    DijkstraSearch& operator=(const DijkstraSearch&) = delete;

    /// Forgets the last search. Throws ArgumentError for no node, and std::out_of_range for one of another graph.
    void SetStart(const GraphNode* start) {
        for (Node& node : _nodes)
            node.Clear();
        _start = Find(start);
    }
    void SetEnd(const GraphNode* end) { _end = Find(end); }

    void Search() {
        if (!_start)
            return;
        _workList.clear();
        AddToWorkList(0, nullptr, *_start);
        while (!IsWorkListEmpty()) {
            std::sort(_workList.begin(), _workList.end(), DijkstraNodeComparer());
            Node& node = DequeueWorkListTop();
            for (const auto& [next, weight] : node.sortedConnections)
                if (!next->visited && next->totalWeight > node.totalWeight + weight)
                    AddToWorkList(node.totalWeight + weight, &node, *next);
            node.visited = true;
            if (&node == _end)
                return;
        }
    }

    /// The way from the start to the end; the end alone when it cannot be reached.
    void BuildResult(std::vector<const Node*>& result) const {
        result.clear();
        for (const Node* node = _end; node; node = node->parent)
            result.push_back(node);
        std::ranges::reverse(result);
    }

    bool IsWorkListEmpty() const { return _workList.empty(); }

    Node& DequeueWorkListTop() {
        Node& top = *At(_workList, std::ssize(_workList) - 1, "the search's work list");
        _workList.pop_back();
        return top;
    }

    void AddToWorkList(float totalWeight, Node* parent, Node& node) {
        node.totalWeight = totalWeight;
        node.parent = parent;
        if (!std::exchange(node.added, true))
            _workList.push_back(&node);
    }

private:
    Node* Find(const GraphNode* graphNode) const {
        if (!graphNode)
            throw ArgumentError("A way needs a node at each end");
        return _graphNode2DijkstraNode.at(graphNode);
    }

    std::vector<Node> _nodes;
    Node *_start = nullptr, *_end = nullptr;
    std::vector<Node*> _workList;
    std::unordered_map<const GraphNode*, Node*> _graphNode2DijkstraNode;
};

} // namespace Ruridid
