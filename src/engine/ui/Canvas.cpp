#include "engine/ui/Canvas.h"

#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"

namespace Ruridid {
namespace {

constexpr Vec2 kDesignSize{1280, 720};
/// Used when the world's origin is not well in front of the camera.
constexpr float kFallbackDistance = 10;

} // namespace

Canvas& Canvas::Root() {
    Canvas* above = Object().Parent() ? Object().Parent()->FindInParents<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

void Canvas::Apply(DrawState& state) const {
    state.hidden = state.hidden || !IsEnabled();
}

void Canvas::OnCreate() {
    UiLayout::Current()._canvases.push_back(this);
    if (&Root() != this) {
        // Left at its default, a nested canvas takes its turn among its siblings.
        if (layer == SortingLayer::Interface && !detached)
            layer = SortingLayer::World;
        return;
    }
    GetRect();
    UiLayout::Rebuild(Object());
}

void Canvas::OnDestroy() {
    std::erase(UiLayout::Current()._canvases, this);
}

void Canvas::Fit() {
    SceneObject& object = Object();
    if (const uint64_t version = World::Current().HierarchyVersion(); _linkedVersion != version) {
        // Which canvas is the root depends on every object above this one.
        if (_linkedVersion == 0 || object.HierarchyChangedSince(_linkedVersion)) {
            _isNested = &Root() != this;
            _rect = object.Find<UiRect>();
        }
        _linkedVersion = version;
    }
    if (_rect)
        _rect->_screenSize.reset();
    if (_isNested || inWorld)
        return;

    const View view = View::Current();
    const Vec2 screen = view.ScreenSize();
    const Vec2 size = screen / std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
    const float toOrigin = view.DistanceTo(Vec3(0));
    const float distance = toOrigin >= 1 ? toOrigin : kFallbackDistance;
    const Vec3 outerScale = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    if (_rect) {
        _rect->_screenSize = size;
        _rect->pivot = Vec2(0.5f);
    }
    object.SetOrigin({});
    object.SetPosition(view.Position() + view.Forward() * distance);
    if (object.Rotation() != view.Rotation())
        object.SetRotation(view.Rotation());
    if (outerScale.x * outerScale.y * outerScale.z != 0)
        object.SetLocalScale(view.SizeAt(distance).y / size.y / outerScale);
}

void UiClip::Apply(DrawState& state) const {
    if (const UiRect* rect = _placement.RectOf(Object()); rect && IsEnabled())
        state.ClipTo(rect->WorldRect());
}

void UiRaycaster::Collect(const Ray& ray, std::vector<PointerHit>& hits) {
    // The pages that are faded out still cover the screen, and what lies under the pointer shares its ancestors: each
    // node is asked once per ray whose it is, whether it lets the pointer through, and how it is drawn. Most
    // candidates lie on hidden pages, so that is asked before their rectangles, which cost more to work out.
    ++_ray;
    Link();
    // Nothing below is reached when this object is itself blocked or hidden: the nodes only ever add to those.
    if (_ownNode == kNoNode || !Reach(_ownNode).LetsThrough(this))
        return;
    const auto test = [&](SceneObject& object, uint32_t node, const auto& areaOf) {
        const Node& own = Reach(node);
        if (!own.LetsThrough(this) || !object.IsActiveInHierarchy())
            return;
        const std::optional<Vec2> local = RayToLocal(object, ray);
        const Rect area = areaOf();
        if (!local || area.Width() <= 0 || !area.Contains(*local))
            return;
        const PointerHit hit{object, nullptr, this, object.TransformPoint({*local, 0})};
        if (!own.state.clip || own.state.clip->Contains(Vec2(hit.worldPosition)))
            hits.push_back(hit);
    };
    for (size_t i = 0; i < _images.size(); ++i)
        if (const Ref<Image>& image = _images[i];
            Reach(_imageNodes[i]).LetsThrough(this) && image && image->catchesPointer && image->IsActiveAndEnabled())
            test(image->Object(), _imageNodes[i], [&] { return image->PointerArea(); });
    for (size_t i = 0; i < _rects.size(); ++i)
        if (const Ref<UiRect>& rect = _rects[i];
            Reach(_rectNodes[i]).LetsThrough(this) && rect && rect->catchesPointer && rect->IsActiveAndEnabled())
            test(rect->Object(), _rectNodes[i], [&] { return rect->LocalRect(); });
}

const UiRaycaster::Node& UiRaycaster::Reach(uint32_t index) {
    // Which components a node has changes only with the hierarchy, and Link finds them again when it does; whether
    // they are on, and what they do, is asked anew for every ray.
    Node& node = _nodes[index];
    if (node.ray == _ray)
        return node;
    node.ray = _ray;
    if (node.above != kNoNode) {
        const Node& above = Reach(node.above);
        node.reachedBy = above.reachedBy;
        node.blocked = above.blocked;
        node.state = above.state;
    } else {
        node.reachedBy = nullptr;
        node.blocked = false;
        node.state = {};
    }
    if (node.raycaster)
        node.reachedBy = node.raycaster;
    node.blocked = node.blocked || Blocks(node.canvasGroup, node.alphaGroup);
    if (!node.blocked)
        for (const DrawScope* scope : node.scopes)
            scope->Apply(node.state);
    return node;
}

uint32_t UiRaycaster::NodeOf(const SceneObject* object, std::unordered_map<const SceneObject*, uint32_t>& numbers) {
    if (!object)
        return kNoNode;
    if (const auto found = numbers.find(object); found != numbers.end())
        return found->second;
    Node node{.above = kNoNode};
    for (const Component* component : object->Components()) {
        if (const auto* raycaster = As<const UiRaycaster>(component); raycaster && !node.raycaster)
            node.raycaster = raycaster;
        if (const auto* scope = As<const DrawScope>(component)) {
            node.scopes.push_back(scope);
            if (const auto* group = As<const CanvasGroup>(component); group && !node.canvasGroup)
                node.canvasGroup = group;
            if (const auto* group = As<const AlphaGroup>(component); group && !node.alphaGroup)
                node.alphaGroup = group;
        }
    }
    const uint32_t above = NodeOf(object->Parent(), numbers);
    uint32_t index = above;
    if (node.raycaster || !node.scopes.empty()) {
        node.above = above;
        index = uint32_t(_nodes.size());
        _nodes.push_back(std::move(node));
    }
    numbers.emplace(object, index);
    return index;
}

void UiRaycaster::Link() {
    if (const uint64_t version = World::Current().HierarchyVersion(); std::exchange(_linkedVersion, version) == version)
        return;
    const std::vector<Image*> images = Object().FindAllInChildren<Image>(Inactive::Include);
    const std::vector<UiRect*> rects = Object().FindAllInChildren<UiRect>(Inactive::Include);
    _images.assign(images.begin(), images.end());
    _rects.assign(rects.begin(), rects.end());

    std::unordered_map<const SceneObject*, uint32_t> numbers;
    _nodes.clear();
    _ownNode = NodeOf(&Object(), numbers);
    _imageNodes.clear();
    for (const Image* image : images)
        _imageNodes.push_back(NodeOf(&image->Object(), numbers));
    _rectNodes.clear();
    for (const UiRect* rect : rects)
        _rectNodes.push_back(NodeOf(&rect->Object(), numbers));
}

bool UiRaycaster::Blocks(const SceneObject& object) {
    return Blocks(object.Find<CanvasGroup>(), object.Find<AlphaGroup>());
}

bool UiRaycaster::Blocks(const CanvasGroup* canvasGroup, const AlphaGroup* alphaGroup) {
    if (canvasGroup && canvasGroup->IsEnabled() && !canvasGroup->catchesPointer)
        return true;
    return alphaGroup && alphaGroup->HidesAll();
}

bool UiRaycaster::CanReach(const PointerHit& hit) const {
    for (const SceneObject* object = hit.object.Get(); object; object = object->Parent())
        if (Blocks(*object))
            return false;
    return hit.object->IsActiveInHierarchy() && !DrawState::Of(*hit.object).hidden;
}

} // namespace Ruridid
