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
    if (const uint64_t version = World::Current().HierarchyVersion();
        std::exchange(_linkedVersion, version) != version) {
        _isNested = &Root() != this;
        _rect = object.Find<UiRect>();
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
    const auto test = [&](SceneObject& object, const Rect& area) {
        const std::optional<Vec2> local = RayToLocal(object, ray);
        if (!local || area.Width() <= 0 || !area.Contains(*local) || object.FindInParents<UiRaycaster>() != this)
            return;
        const PointerHit hit{object, nullptr, this, object.TransformPoint({*local, 0})};
        const std::optional<Rect> clip = DrawState::Of(object).clip;
        if (CanReach(hit) && (!clip || clip->Contains(Vec2(hit.worldPosition))))
            hits.push_back(hit);
    };
    Link();
    for (const Ref<Image>& image : _images)
        if (image && image->catchesPointer && image->IsActiveAndEnabled())
            test(image->Object(), image->PointerArea());
    for (const Ref<UiRect>& rect : _rects)
        if (rect && rect->catchesPointer && rect->IsActiveAndEnabled())
            test(rect->Object(), rect->LocalRect());
}

void UiRaycaster::Link() {
    if (const uint64_t version = World::Current().HierarchyVersion(); std::exchange(_linkedVersion, version) == version)
        return;
    const std::vector<Image*> images = Object().FindAllInChildren<Image>(Inactive::Include);
    const std::vector<UiRect*> rects = Object().FindAllInChildren<UiRect>(Inactive::Include);
    _images.assign(images.begin(), images.end());
    _rects.assign(rects.begin(), rects.end());
}

bool UiRaycaster::CanReach(const PointerHit& hit) const {
    for (const SceneObject* object = hit.object.Get(); object; object = object->Parent()) {
        if (const auto* group = object->Find<CanvasGroup>(); group && group->IsEnabled() && !group->catchesPointer)
            return false;
        if (const auto* group = object->Find<AlphaGroup>(); group && group->IsEnabled() && group->alpha <= 0)
            return false;
    }
    return hit.object->IsActiveInHierarchy() && !DrawState::Of(*hit.object).hidden;
}

} // namespace Ruridid
