/*
 * Answers which stored intervals overlap a query by means of a binary tree over the axis. AddEntry
 * stores the intervals and widens the total range, Build hands that range down the tree and files
 * each interval in the deepest node that holds it whole, and GetEntries walks only the branches
 * that the query touches. The tree keeps plain pointers into the entry list, so the two must be
 * cleared together.
 */
#pragma once

#include "core/util/Range.h"

#include <deque>
#include <memory>
#include <vector>

namespace Ruridid {

template <class T>
struct BinarySearchEntry {
    const RangeFloat range;
    const T userData;
};

/// The work done by the last query.
struct BinarySearchStatistics {
    int nodesIterations = 0;
    int entriesIterations = 0;

    void ReportNodeIteration() { ++nodesIterations; }
    void ReportEntryIteration() { ++entriesIterations; }
    void Clear() { *this = {}; }
};

/// A stretch of the axis, holding the entries that fit in neither of its halves.
template <class T>
class BinarySearchNode {
public:
    using Entry = BinarySearchEntry<T>;

    // The tree's shape is fixed here: depth 0 is a single node, and depth 3 makes 15. A node has
    // both children or neither, which is why testing _left alone is enough elsewhere.
    explicit BinarySearchNode(int depth) {
        if (depth >= 1) {
            _left = std::make_unique<BinarySearchNode>(depth - 1);
            _right = std::make_unique<BinarySearchNode>(depth - 1);
        }
    }

    void SetRange(RangeFloat range) {
        _range = range;
        if (_left) {
            // Splitting 0..8 gives 0..4 and 4..8; the halves share their middle.
            const float middle = (range.min + range.max) * 0.5f;
            _left->SetRange({range.min, middle});
            _right->SetRange({middle, range.max});
        }
    }

    void AddEntry(const Entry& entry) {
        // The left half is tried first, so an interval is never filed twice. In a node over 0..8,
        // 1..2 goes left, while 3..5 crosses the middle and stays here.
        if (!Place(_left.get(), entry) && !Place(_right.get(), entry))
            _entries.push_back(&entry);
    }

    void GetEntries(BinarySearchStatistics& statistics, RangeFloat query, std::vector<const Entry*>& result) const {
        // Counted before the overlap test, so rejected nodes are included, whereas entries count
        // only when they match.
        statistics.ReportNodeIteration();
        if (!CheckRange(query, _range))
            return;
        // Intervals that straddle the middle live here and not in a child, so every visited node
        // must check its own. Results therefore come in tree order, not sorted by position.
        for (const Entry* entry : _entries) {
            if (CheckRange(query, entry->range)) {
                statistics.ReportEntryIteration();
                result.push_back(entry);
            }
        }
        if (_left) {
            _left->GetEntries(statistics, query, result);
            _right->GetEntries(statistics, query, result);
        }
    }

    void Clear() {
        _range = {};
        _entries.clear();
        if (_left) {
            _left->Clear();
            _right->Clear();
        }
    }

private:
    static bool CheckRange(RangeFloat query, RangeFloat range) {
        // Touching ends count as overlap: a query of 0..2 matches 2..3, as neither comparison is
        // strictly less.
        return !(query.max < range.min || range.max < query.min);
    }

    static bool Place(BinarySearchNode* node, const Entry& entry) {
        if (!node || !node->_range.IsInRange(entry.range.min) || !node->_range.IsInRange(entry.range.max))
            return false;
        node->AddEntry(entry);
        return true;
    }

    RangeFloat _range;
    std::unique_ptr<BinarySearchNode> _left, _right;
    std::vector<const Entry*> _entries;
};

/// Finds the stored intervals that overlap a given one. Add the entries, Build once, then query every frame.
template <class T>
class BinarySearchFloat {
public:
    using Entry = BinarySearchEntry<T>;

    explicit BinarySearchFloat(int depth) : _root(depth) {}

    const BinarySearchStatistics& Statistics() const { return _statistics; }

    /// The entry lives until Clear; queries see it after the next Build.
    const Entry& AddEntry(RangeFloat range, T userData) {
        // The first interval replaces the range instead of widening it, so the default range has
        // no influence.
        _range =
            _entries.empty() ? range : RangeFloat{std::min(_range.min, range.min), std::max(_range.max, range.max)};
        // A deque keeps references to its elements valid when it grows at the end; the returned
        // reference and the tree's pointers depend on that.
        return _entries.emplace_back(Entry{range, std::move(userData)});
    }

    void Build() {
        // Without this, a second Build would file every entry again and queries would return
        // duplicates.
        _root.Clear();
        _root.SetRange(_range);
        for (const Entry& entry : _entries)
            _root.AddEntry(entry);
    }

    /// Replaces `result` by the entries that overlap or touch `query`.
    void GetEntries(RangeFloat query, std::vector<const Entry*>& result) {
        result.clear();
        _statistics.Clear();
        _root.GetEntries(_statistics, query, result);
    }

    void Clear() {
        _range = {};
        _root.Clear();
        _entries.clear();
    }

private:
    BinarySearchStatistics _statistics;
    std::deque<Entry> _entries;
    BinarySearchNode<T> _root;
    RangeFloat _range;
};

} // namespace Ruridid
