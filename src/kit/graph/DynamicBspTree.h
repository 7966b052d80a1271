#pragma once

#include "engine/base/Errors.h"
#include "kit/graph/Frustum.h"

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Ruridid {

template <class T>
class BspAabbNode;

/// An item of a DynamicBspTree and the node that it is filed at.
template <class T>
struct BspItemNode {
    T item;
    BspAabbNode<T>* parent = nullptr;

    void Remove() {
        if (parent)
            parent->Remove(*this);
        parent = nullptr;
    }
};

/// One box of a DynamicBspTree, with either two halves or none.
template <class T>
class BspAabbNode {
public:
    using Child = std::unique_ptr<BspAabbNode>;

    BspAabbNode(const Bounds& bounds, Child childs0, Child childs1)
        : _bounds(bounds), _childs0(std::move(childs0)), _childs1(std::move(childs1)) {}

    const Bounds& GetBounds() const { return _bounds; }
    bool IsVisible(const FrustumWorldPlanes& frustum) const { return frustum.IsVisible(_bounds); }
    bool Contains(const IAabbCheck<T>& aabbCheck, const T& item) const { return aabbCheck.Contains(_bounds, item); }

    /// The deepest node below this one that wholly holds the item, or else this one.
    BspAabbNode& SearchNode(const IAabbCheck<T>& aabbCheck, const T& item) {
        for (BspAabbNode* child : {_childs0.get(), _childs1.get()})
            if (child && child->Contains(aabbCheck, item))
                return child->SearchNode(aabbCheck, item);
        return *this;
    }

    /// Appends the visible nodes, parents first.
    void SearchNodes(const FrustumWorldPlanes& frustum, std::vector<const BspAabbNode*>& result) const {
        if (!IsVisible(frustum))
            return;
        result.push_back(this);
        for (const BspAabbNode* child : {_childs0.get(), _childs1.get()})
            if (child)
                child->SearchNodes(frustum, result);
    }

    /// Appends this node's own items that pass the check, if there is one.
    void Search(const IFrustumCheck<T>* frustumCheck, const FrustumWorldPlanes& frustum, std::vector<T>& result) const {
        for (const BspItemNode<T>* node : _items)
            if (!frustumCheck || frustumCheck->IsVisible(frustum, node->item))
                result.push_back(node->item);
    }

    void Add(BspItemNode<T>& itemNode) {
        itemNode.parent = this;
        _items.push_back(&itemNode);
    }
    void Remove(BspItemNode<T>& itemNode) { std::erase(_items, &itemNode); }

    void AddItemsToList(std::vector<T>& result) const {
        for (const BspItemNode<T>* node : _items)
            result.push_back(node->item);
    }

    void GetAllNodes(std::vector<const BspAabbNode*>& result) const {
        result.push_back(this);
        for (const BspAabbNode* child : {_childs0.get(), _childs1.get()})
            if (child)
                child->GetAllNodes(result);
    }

private:
    Bounds _bounds;
    Child _childs0, _childs1;
    std::vector<BspItemNode<T>*> _items;
};

struct DynamicBspTreeConfig {
    Bounds bounds;
    /// How many times the box is halved.
    int depth = 0;
};

/// Files items by their boxes in a fixed tree of halved boxes, and tells which of them a camera sees. An item's box is
/// read only when it is inserted or updated. T is hashable: usually a pointer to an IAabb.
template <class T>
class DynamicBspTree {
public:
    using Node = BspAabbNode<T>;
    using Nodes = std::vector<const Node*>;

    static DynamicBspTreeConfig DefaultConfig() { return {Bounds::FromCenter({}, Vec3(1024)), 8}; }

    explicit DynamicBspTree(const DynamicBspTreeConfig& config = DefaultConfig()) { SetConfig(config); }

    /// Builds the boxes anew and files every item again.
    void SetConfig(const DynamicBspTreeConfig& config) {
        _root = CreateNode(config.bounds, config.depth);
        for (BspItemNode<T>& node : _itemNodes)
            InsertNode(node);
    }

    static std::unique_ptr<Node> CreateNode(const Bounds& bounds, int depth) {
        if (depth < 0)
            throw ArgumentOutOfRangeError("A tree's depth cannot be negative");
        if (depth == 0)
            return std::make_unique<Node>(bounds, nullptr, nullptr);
        const auto [bounds0, bounds1] = BoundsSplitExtension::LongAxisSplit(bounds);
        return std::make_unique<Node>(bounds, CreateNode(bounds0, depth - 1), CreateNode(bounds1, depth - 1));
    }

    void InsertOrUpdate(const T& item) {
        const auto [entry, isNew] = _itemsMap.try_emplace(item);
        if (isNew)
            entry->second = _itemNodes.insert(_itemNodes.end(), BspItemNode<T>{item});
        UpdateNode(*entry->second);
    }

    void InsertOrUpdateRange(const auto& items) {
        for (const auto& item : items)
            InsertOrUpdate(item);
    }

    /// Throws std::out_of_range for an item that the tree does not hold.
    void Remove(const T& item) {
        const auto node = _itemsMap.at(item);
        node->Remove();
        _itemsMap.erase(item);
        _itemNodes.erase(node);
    }

    bool Contains(const T& item) const { return _itemsMap.contains(item); }

    void Clear() {
        for (BspItemNode<T>& node : _itemNodes)
            node.Remove();
        _itemsMap.clear();
        _itemNodes.clear();
    }

    void UpdateItems() {
        for (BspItemNode<T>& node : _itemNodes)
            UpdateNode(node);
    }

    /// Files the item again only if it has left its node's box.
    void UpdateNode(BspItemNode<T>& itemNode) {
        if (itemNode.parent && itemNode.parent->Contains(*aabbCheck, itemNode.item))
            return;
        itemNode.Remove();
        InsertNode(itemNode);
    }

    void InsertNode(BspItemNode<T>& itemNode) { _root->SearchNode(*aabbCheck, itemNode.item).Add(itemNode); }

    /// The queries replace the contents of `result`.
    void Search(const FrustumWorldPlanes& frustum, std::vector<T>& result) {
        result.clear();
        GetVisibleNodes(frustum, _visibleNodes);
        for (const Node* node : _visibleNodes)
            node->Search(frustumCheck.get(), frustum, result);
    }

    void GetAll(std::vector<T>& result) {
        result.clear();
        GetAllNodes(_visibleNodes);
        for (const Node* node : _visibleNodes)
            node->AddItemsToList(result);
    }

    void GetVisibleNodes(const FrustumWorldPlanes& frustum, Nodes& result) const {
        result.clear();
        _root->SearchNodes(frustum, result);
    }
    void SearchNodes(const FrustumWorldPlanes& frustum, Nodes& result) const { GetVisibleNodes(frustum, result); }

    void GetAllNodes(Nodes& result) const {
        result.clear();
        _root->GetAllNodes(result);
    }
    void GetAllNodes(const FrustumWorldPlanes&, Nodes& result) const { GetAllNodes(result); }

    std::unique_ptr<IFrustumCheck<T>> frustumCheck = std::make_unique<FrustumCheckAabb<T>>();
    std::unique_ptr<IAabbCheck<T>> aabbCheck = std::make_unique<AabbCheck<T>>();

private:
    std::list<BspItemNode<T>> _itemNodes;
    std::unordered_map<T, typename std::list<BspItemNode<T>>::iterator> _itemsMap;
    Nodes _visibleNodes;
    std::unique_ptr<Node> _root;
};

} // namespace Ruridid
