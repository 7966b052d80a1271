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
    // ancestor is asked once per ray whose it is, whether it lets the pointer through, and how it is drawn. Most
    // candidates lie on hidden pages, so that is asked before their rectangles, which cost more to work out.
    ++_ray;
    if (const uint64_t version = World::Current().HierarchyVersion();
        std::exchange(_ancestorsVersion, version) != version)
        _ancestors.clear();
    // Nothing below is reached when this object is itself blocked or hidden: the ancestry only ever adds to those.
    if (const Ancestor& top = AncestryOf(Object()); top.reachedBy != this || top.blocked || top.state.hidden)
        return;
    const auto test = [&](SceneObject& object, const auto& areaOf) {
        const Ancestor& own = AncestryOf(object);
        if (own.reachedBy != this || own.blocked || own.state.hidden || !object.IsActiveInHierarchy())
            return;
        const std::optional<Vec2> local = RayToLocal(object, ray);
        const Rect area = areaOf();
        if (!local || area.Width() <= 0 || !area.Contains(*local))
            return;
        const PointerHit hit{object, nullptr, this, object.TransformPoint({*local, 0})};
        if (!own.state.clip || own.state.clip->Contains(Vec2(hit.worldPosition)))
            hits.push_back(hit);
    };
    Link();
    _gatesOpen.assign(_gates.size(), 0);
    const auto isOpen = [&](uint32_t gate) {
        if (!_gatesOpen[gate]) {
            const Ancestor& own = AncestryOf(*_gates[gate]);
            _gatesOpen[gate] = own.reachedBy == this && !own.blocked && !own.state.hidden ? 1 : 2;
        }
        return _gatesOpen[gate] == 1;
    };
    for (size_t i = 0; i < _images.size(); ++i)
        if (const Ref<Image>& image = _images[i];
            isOpen(_imageGates[i]) && image && image->catchesPointer && image->IsActiveAndEnabled())
            test(image->Object(), [&] { return image->PointerArea(); });
    for (size_t i = 0; i < _rects.size(); ++i)
        if (const Ref<UiRect>& rect = _rects[i];
            isOpen(_rectGates[i]) && rect && rect->catchesPointer && rect->IsActiveAndEnabled())
            test(rect->Object(), [&] { return rect->LocalRect(); });
}

const UiRaycaster::Ancestor& UiRaycaster::AncestryOf(const SceneObject& object) {
    // Which components an object has changes only with the hierarchy, and Collect forgets them when it does; whether
    // they are on, and what they do, is asked anew for every ray.
    const auto [found, isNew] = _ancestors.try_emplace(&object);
    Ancestor& own = found->second;
    if (isNew) {
        for (const Component* component : object.Components()) {
            if (const auto* raycaster = dynamic_cast<const UiRaycaster*>(component); raycaster && !own.raycaster)
                own.raycaster = raycaster;
            if (const auto* scope = dynamic_cast<const DrawScope*>(component)) {
                own.scopes.push_back(scope);
                if (const auto* group = dynamic_cast<const CanvasGroup*>(scope); group && !own.canvasGroup)
                    own.canvasGroup = group;
                if (const auto* group = dynamic_cast<const AlphaGroup*>(scope); group && !own.alphaGroup)
                    own.alphaGroup = group;
            }
        }
    }
    if (own.ray == _ray)
        return own;
    own.ray = _ray;
    if (const SceneObject* parent = object.Parent()) {
        const Ancestor& above = AncestryOf(*parent);
        own.reachedBy = above.reachedBy;
        own.blocked = above.blocked;
        own.state = above.state;
    } else {
        own.reachedBy = nullptr;
        own.blocked = false;
        own.state = {};
    }
    if (own.raycaster)
        own.reachedBy = own.raycaster;
    own.blocked = own.blocked || Blocks(own.canvasGroup, own.alphaGroup);
    if (!own.blocked)
        for (const DrawScope* scope : own.scopes)
            scope->Apply(own.state);
    return own;
}

void UiRaycaster::Link() {
    if (const uint64_t version = World::Current().HierarchyVersion(); std::exchange(_linkedVersion, version) == version)
        return;
    const std::vector<Image*> images = Object().FindAllInChildren<Image>(Inactive::Include);
    const std::vector<UiRect*> rects = Object().FindAllInChildren<UiRect>(Inactive::Include);
    _images.assign(images.begin(), images.end());
    _rects.assign(rects.begin(), rects.end());

    std::unordered_map<const SceneObject*, uint32_t> numbers;
    _gates.clear();
    const auto gateOf = [&](const Component* component) {
        const SceneObject* gate = &component->Object();
        const auto isGate = [](const SceneObject& object) {
            return std::ranges::any_of(object.Components(), [](const Component* each) {
                return dynamic_cast<const DrawScope*>(each) || dynamic_cast<const UiRaycaster*>(each);
            });
        };
        while (gate != &Object() && !isGate(*gate))
            gate = gate->Parent();
        const auto [found, isNew] = numbers.try_emplace(gate, uint32_t(_gates.size()));
        if (isNew)
            _gates.push_back(gate);
        return found->second;
    };
    _imageGates.clear();
    for (const Image* image : images)
        _imageGates.push_back(gateOf(image));
    _rectGates.clear();
    for (const UiRect* rect : rects)
        _rectGates.push_back(gateOf(rect));
}

bool UiRaycaster::Blocks(const SceneObject& object) {
    return Blocks(object.Find<CanvasGroup>(), object.Find<AlphaGroup>());
}

bool UiRaycaster::Blocks(const CanvasGroup* canvasGroup, const AlphaGroup* alphaGroup) {
    if (canvasGroup && canvasGroup->IsEnabled() && !canvasGroup->catchesPointer)
        return true;
    return alphaGroup && alphaGroup->IsEnabled() && alphaGroup->alpha <= 0;
}

bool UiRaycaster::CanReach(const PointerHit& hit) const {
    for (const SceneObject* object = hit.object.Get(); object; object = object->Parent())
        if (Blocks(*object))
            return false;
    return hit.object->IsActiveInHierarchy() && !DrawState::Of(*hit.object).hidden;
}

} // namespace Ruridid
