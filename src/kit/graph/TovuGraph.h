#pragma once

#include "engine/base/Errors.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <span>
#include <vector>

namespace Ruridid {

template <class TNode, class TSegment>
struct TovuGraphNode;

template <class TNode, class TSegment>
struct TovuGraphSegment {
    TovuGraphNode<TNode, TSegment>*node0, *node1;
    TSegment data;
    float weight;
};

/// A segment as seen from one of its ends: `node` is the other end.
template <class TNode, class TSegment>
struct TovuGraphConnection {
    TovuGraphNode<TNode, TSegment>* node;
    TSegment data;
    float weight;
};

template <class TNode, class TSegment>
struct TovuGraphNode {
    TNode data;
    std::vector<TovuGraphSegment<TNode, TSegment>*> segments;
    std::vector<TovuGraphConnection<TNode, TSegment>> connections;
};

/// One of the records that a graph is built from.
template <class TNode, class TSegment>
struct TovuGraphSegmentData {
    TNode node0, node1;
    float weight = 0;
    TSegment segment;
};

/// An undirected graph that merges every incoming node value into the first node that its comparer calls equal.
/// Nothing is ever removed, and nodes and segments keep their addresses for the graph's life.
template <class TNode, class TSegment>
class TovuGraph {
public:
    using Node = TovuGraphNode<TNode, TSegment>;
    using Segment = TovuGraphSegment<TNode, TSegment>;
    using SegmentData = TovuGraphSegmentData<TNode, TSegment>;
    using Comparer = std::function<bool(const TNode&, const TNode&)>;

    /// `priorityNodes` become the first nodes, so that other values snap to them. `skipSelfConnections` drops records
    /// that join a node to itself or repeat a segment.
    TovuGraph(std::span<const TNode> priorityNodes, std::span<const SegmentData> data, Comparer nodesComparer,
              bool skipSelfConnections)
        : _nodesComparer(std::move(nodesComparer)) {
        for (const TNode& value : priorityNodes)
            FindOrAddNode(value);
        for (const SegmentData& record : data) {
            Node& node0 = FindOrAddNode(record.node0);
            Node& node1 = FindOrAddNode(record.node1);
            if (!skipSelfConnections || (&node0 != &node1 && !FindSegment(node0, node1)))
                AddSegment(node0, node1, record.segment, record.weight);
        }
    }
    TovuGraph(const TovuGraph&) = delete;
    TovuGraph& operator=(const TovuGraph&) = delete;

    Node* FindNode(const TNode& node) {
        const auto found =
            std::ranges::find_if(nodes, [&](const Node& each) { return _nodesComparer(node, each.data); });
        return found == nodes.end() ? nullptr : &*found;
    }

    /// The first segment between the two, in either direction.
    Segment* FindSegment(const Node& node0, const Node& node1) {
        for (Segment* segment : node0.segments)
            if ((segment->node0 == &node0 ? segment->node1 : segment->node0) == &node1)
                return segment;
        return nullptr;
    }

    Node& AddNode(TNode node) { return nodes.emplace_back(Node{std::move(node)}); }

    Segment& AddSegment(Node& node0, Node& node1, const TSegment& segment, float weight) {
        Segment& added = segments.emplace_back(Segment{&node0, &node1, segment, weight});
        node0.segments.push_back(&added);
        node1.segments.push_back(&added);
        node0.connections.push_back({&node1, segment, weight});
        node1.connections.push_back({&node0, segment, weight});
        return added;
    }

    std::deque<Node> nodes;
    std::deque<Segment> segments;

private:
    Node& FindOrAddNode(const TNode& value) {
        Node* found = FindNode(value);
        return found ? *found : AddNode(value);
    }

    Comparer _nodesComparer;
};

/// A grid of cells, row after row, in which a place outside means the nearest cell.
template <class T>
struct TovuGridData {
    std::vector<T> cells;
    int countRows = 0, countColumns = 0;

    void Initialize(int rowsCount, int columnsCount) {
        if (rowsCount < 0 || columnsCount < 0)
            throw ArgumentOutOfRangeError("A grid cannot have a negative size");
        countRows = rowsCount;
        countColumns = columnsCount;
        cells.assign(size_t(rowsCount) * size_t(columnsCount), T{});
    }

    int ClampRow(int row) const { return std::max(0, std::min(row, countRows - 1)); }
    int ClampColumn(int column) const { return std::max(0, std::min(column, countColumns - 1)); }
    int CalcRow(int row) const { return ClampRow(row) * countColumns; }
    int CalcIndex(int row, int column) const { return CalcRow(row) + ClampColumn(column); }

    T GetCell(int row, int column) const { return At(cells, CalcIndex(row, column), "grid cells"); }
    void SetCell(int row, int column, T value) { (*this)(row, column) = std::move(value); }
    decltype(auto) operator()(int row, int column) { return At(cells, CalcIndex(row, column), "grid cells"); }
};

} // namespace Ruridid
