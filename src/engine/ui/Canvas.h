#pragma once

#include "engine/input/Raycaster.h"
#include "engine/render/DrawScope.h"
#include "engine/ui/UiRect.h"

#include <unordered_map>

namespace Ruridid {

class Image;

/// The top of a piece of interface, below which a local unit is a design pixel and things are drawn in hierarchy order.
/// An outermost canvas follows the camera and fills its view, at least 1280 by 720 large; it owns its object's
/// transform, so animate a child. A disabled canvas hides what it holds and lets the pointer through.
class Canvas : public SortingGroup {
public:
    Canvas() { layer = SortingLayer::Interface; }

    /// Stays where its object is put instead of filling the view, and measures in world units.
    bool inWorld = false;

    /// This canvas or the outermost one above it.
    Canvas& Root();
    /// The rectangle on this object, added if there is none.
    UiRect& GetRect() const { return Object().GetOrAdd<UiRect>(); }

    void Apply(DrawState& state) const override;
    bool SortsByDistance() const override { return false; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class UiLayout;

    void Fit();

    uint64_t _linkedVersion = 0;
    UiRect* _rect = nullptr;
    bool _isNested = false;

    BOOST_DESCRIBE_CLASS(Canvas, (SortingGroup), (inWorld), (), ())
};

/// Fades a part of the interface and decides whether it answers. While wholly transparent it lets the pointer through.
class CanvasGroup : public AlphaGroup {
public:
    /// When false, the controls below ignore the pointer but still stop it.
    bool interactable = true;
    /// When false, the pointer passes through everything below.
    bool catchesPointer = true;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (AlphaGroup), (interactable, catchesPointer), (), ())
};

/// Cuts off, for the eye and the pointer, whatever reaches outside its object's rectangle.
class UiClip : public DrawScope {
public:
    void Apply(DrawState& state) const override;

private:
    UiPlacement _placement;

    BOOST_DESCRIBE_CLASS(UiClip, (DrawScope), (), (), ())
};

/// Lets the pointer reach the images and catching rectangles on and below its object, down to the next UiRaycaster.
class UiRaycaster : public Raycaster {
    /// An object whose components can block, hide, clip or claim what lies below it: the parts of it that only change
    /// with the hierarchy, and the answer for the ray that last asked. Objects with none of those share the answer of
    /// the nearest such object above them, so they have no node.
    struct Node {
        uint32_t above;
        const UiRaycaster* raycaster = nullptr;
        const CanvasGroup* canvasGroup = nullptr;
        const AlphaGroup* alphaGroup = nullptr;
        std::vector<const DrawScope*> scopes;

        uint64_t ray = 0;
        const UiRaycaster* reachedBy = nullptr;
        bool blocked = false;
        DrawState state;

        bool LetsThrough(const UiRaycaster* raycaster) const {
            return reachedBy == raycaster && !blocked && !state.hidden;
        }
    };
    static constexpr uint32_t kNoNode = UINT32_MAX;

    void Collect(const Ray& ray, std::vector<PointerHit>& hits) override;
    bool CanReach(const PointerHit& hit) const override;
    /// Finds again, when the hierarchy has changed, what the pointer may reach and the nodes above it.
    void Link();
    /// The node of the object if it has one, else of the nearest object above it that has one.
    uint32_t NodeOf(const SceneObject* object, std::unordered_map<const SceneObject*, uint32_t>& numbers);
    /// The node's answer for the current ray, worked out once for each node along it.
    const Node& Reach(uint32_t node);
    /// A group on the object that keeps the pointer from it and from what lies below it.
    static bool Blocks(const SceneObject& object);
    static bool Blocks(const CanvasGroup* canvasGroup, const AlphaGroup* alphaGroup);

    uint64_t _linkedVersion = 0, _ray = 0;
    std::vector<Ref<Image>> _images;
    std::vector<Ref<UiRect>> _rects;
    /// Parents come before their children.
    std::vector<Node> _nodes;
    /// For this object and for each image and rectangle, the node that rules it.
    uint32_t _ownNode = kNoNode;
    std::vector<uint32_t> _imageNodes, _rectNodes;

    BOOST_DESCRIBE_CLASS(UiRaycaster, (Raycaster), (), (), ())
};

} // namespace Ruridid
