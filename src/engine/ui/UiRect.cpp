/*
 * Turns anchors, margins, pivots and content sizes into the point that an object's local position
 * counts from. `Place` hands `Origin` to the object, and `Origin` rests on `RestingPoint`, which
 * combines `Area`, from the parent's rectangle or a group's slot, with the rectangle's own extent.
 * Sizes and areas may need the parent's, so questions climb the tree, and two caches keep that
 * cheap: `GetLinks` remembers relatives by hierarchy version, and `Size` remembers its result
 * during a layout step. Outside a step each size is worked out afresh.
 */
#include "engine/ui/UiRect.h"

#include "engine/base/Format.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiLayout.h"

namespace Ruridid {
namespace {

std::vector<float> ReadNumbers(const Data& data) {
    const auto numbers = ReadAs<std::vector<float>>(data);
    if (numbers.size() != 2 && numbers.size() != 4)
        data.Fail("expected two or four numbers");
    return numbers;
}

} // namespace

Anchors Anchors::FromData(const Data& data) {
    if (!data.IsScalar()) {
        // Indexing from the end serves both lengths: [0.2, 0.8] gives its one point as both `min`
        // and `max`, so nothing stretches, while [0, 0, 1, 1] gives two corners.
        const std::vector<float> n = ReadNumbers(data);
        return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
    }
    static const std::map<std::string, Anchors, std::less<>> kNamed{
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}}};
    const auto found = kNamed.find(data.Text());
    if (found == kNamed.end())
        data.Fail(
            Format("'{0}' is no anchor (center, top, top-left..., stretch, stretch-x, stretch-top...)", data.Text()));
    return found->second;
}

Insets Insets::FromData(const Data& data) {
    // A single number becomes a pair, and a pair repeats itself: 8 gives 8 on all edges, and [10,
    // 20] gives 10 left and right, 20 bottom and top.
    const std::vector<float> n = data.IsScalar() ? std::vector(2, data.AsFloat()) : ReadNumbers(data);
    return {n[0], n[1], n[n.size() - 2], n.back()};
}

uint64_t UiRect::s_memoStep = 0;

Vec2 UiRect::Size() const {
    if (s_memoStep == 0)
        return WorkOutSize();
    if (_memoStep != s_memoStep) {
        _memoSize = WorkOutSize();
        _memoStep = s_memoStep;
    }
    return _memoSize;
}

Vec2 UiRect::WorkOutSize() const {
    if (_screenSize)
        return *_screenSize;
    // The parent is asked only when an axis stretches; otherwise the area cannot affect the
    // result.
    return SizeIn(anchor.Stretches(0) || anchor.Stretches(1) ? Area().Size() : Vec2());
}

void UiRect::SetSize(Vec2 newSize) {
    // The room left over is shared out by the pivot, so that point stays put. In an area 100 wide
    // with margins of 10, a new width of 60 leaves 20: pivot 0.5 makes both margins 20, pivot 0
    // leaves the left at 10 and makes the right 30.
    const Vec2 excess = Area().Size() - margin.Total() - newSize;
    const Vec2 low = margin.Low() + excess * pivot, high = margin.High() + excess * (1.f - pivot);
    if (anchor.Stretches(0))
        margin = {low.x, margin.bottom, high.x, margin.top};
    if (anchor.Stretches(1))
        margin = {margin.left, low.y, margin.right, high.y};
    size = glm::max(newSize, 0.f);
}

Rect UiRect::LocalRect() const {
    const Vec2 extent = Size();
    return {-extent * pivot, extent * (1.f - pivot)};
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const SceneObject& object = Object();
    return {object.TransformPoint({rect.min, 0}), object.TransformPoint({rect.min.x, rect.max.y, 0}),
            object.TransformPoint({rect.max, 0}), object.TransformPoint({rect.max.x, rect.min.y, 0})};
}

Vec3 UiRect::WorldCenter() const {
    return Object().TransformPoint({LocalRect().Center(), 0});
}

Rect UiRect::WorldRect() const {
    const std::array<Vec3, 4> corners = WorldCorners();
    Bounds bounds{corners[0], corners[0]};
    for (const Vec3& corner : corners)
        bounds.Include(corner);
    return bounds.Flat();
}

Vec2 UiRect::AnchoredPosition() const {
    return SlotOffset() + pos + Vec2(Object().LocalPosition());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    // The inverse of `AnchoredPosition`: only the local position moves, and `pos` stays as it was.
    Object().SetLocalPosition(position - pos - SlotOffset());
}

void UiRect::Rebuild() {
    UiLayout::Rebuild(Object());
}

void UiRect::OnEnable() {
    UiLayout::Current()._rects.Add(*this);
    Place();
}

void UiRect::OnDisable() {
    UiLayout::Current()._rects.Remove(*this);
}

void UiRect::OnParentChanged() {
    // `pos` moves into the local position, so their sum survives while the new parent's origin
    // starts without it. This and dropping the old group's slot must come before `Place`, which
    // reads both.
    Object().SetLocalPosition(Vec2(Object().LocalPosition()) + std::exchange(pos, {}));
    _slot.reset();
    Place();
}

const UiRect::Links& UiRect::GetLinks() const {
    const uint64_t version = World::Current().HierarchyVersion();
    if (_links.version == version)
        return _links;
    const SceneObject& object = Object();
    // The links depend only on the objects from this one up to the one that holds the parent rectangle or content.
    if (_links.version != 0 && !object.HierarchyChangedSince(_links.version, _links.holder)) {
        // Something changed elsewhere in the scene, so the links still hold; taking the new
        // version lets the next call return at the first test.
        _links.version = version;
        return _links;
    }
    LayoutGroup* own = object.Find<LayoutGroup>();
    _links = {.version = version, .group = own, .content = own ? own : object.Find<IUiContent>()};
    for (const SceneObject* above = object.Parent(); above && !_links.parent && !_links.parentContent;
         above = above->Parent()) {
        // Set at every step up, so that with no parent rectangle or content found, the holder is
        // the topmost object and a change anywhere on the way is noticed.
        _links.holder = above;
        _links.parent = above->Find<UiRect>();
        _links.parentContent = _links.parent ? nullptr : above->Find<IUiContent>();
    }
    // Only the direct parent's group counts, unlike the parent rectangle, which may be further up.
    _links.inGroup = !free && object.Parent() && object.Parent()->Find<LayoutGroup>();
    return _links;
}

Rect UiRect::ParentRect() const {
    const Links& links = GetLinks();
    if (links.parent)
        return links.parent->LocalRect();
    if (!links.parentContent)
        return {};
    const Vec2 extent = links.parentContent->NaturalSize(0), centre = links.parentContent->NaturalPivot();
    return {-extent * centre, extent * (1.f - centre)};
}

Rect UiRect::Area() const {
    if (HasSlot())
        return *_slot;
    // Anchors are fractions of the parent: from -100 to 100, anchors 0.25 and 0.75 give -50 to 50.
    // Where they are equal the area has no width on that axis, only a position.
    const Rect parent = ParentRect();
    return {parent.min + parent.Size() * anchor.min, parent.min + parent.Size() * anchor.max};
}

Vec2 UiRect::SizeIn(Vec2 area) const {
    Vec2 result = size;
    for (int axis = 0; axis < 2; ++axis)
        if (anchor.Stretches(axis))
            result[axis] = std::max(area[axis] - margin.Total()[axis], 0.f);
    if (result.x >= 0 && result.y >= 0)
        return result;
    // The width is settled before the content is asked, as a text's height may depend on it. A
    // width that is itself natural is passed as 0, no limit; a side already known is kept.
    const IUiContent* content = GetLinks().content;
    const Vec2 natural = content ? content->NaturalSize(std::max(result.x, 0.f)) : Vec2();
    return {result.x < 0 ? natural.x : result.x, result.y < 0 ? natural.y : result.y};
}

Vec2 UiRect::RestingPoint() const {
    const Rect area = Area();
    // Only a stretching side of a size depends on the area, so in a slot this is Size(), which may be remembered.
    const auto slotted = [&] { return _screenSize ? SizeIn(area.Size()) : Size(); };
    // In a slot the rectangle is centred whatever its pivot: a width of 40 with pivot 0 puts the
    // point 20 left of the centre. Elsewhere `area.min` is the anchor itself on an axis that does
    // not stretch.
    Vec2 point = HasSlot() ? area.Center() + (pivot - 0.5f) * slotted() : area.min;
    const Vec2 stretched = glm::mix(area.min + margin.Low(), area.max - margin.High(), pivot);
    for (int axis = 0; axis < 2; ++axis)
        if (anchor.Stretches(axis))
            point[axis] = stretched[axis];
    return point;
}

Vec2 UiRect::SlotOffset() const {
    if (!HasSlot())
        return {};
    const Rect parent = ParentRect();
    return RestingPoint() - Vec2(parent.min.x, parent.max.y);
}

void UiRect::Place() {
    Object().SetOrigin(Origin());
}

const UiRect* UiPlacement::RectOf(const SceneObject& object) const {
    Refresh(object);
    return _rect;
}

float UiPlacement::UnitsPerPixel(const SceneObject& object) const {
    Refresh(object);
    return _underCanvas ? 1 : 1 / kPixelsPerUnit;
}

void UiPlacement::Refresh(const SceneObject& object) const {
    const uint64_t version = World::Current().HierarchyVersion();
    // Only the version is compared, not the object, so one instance must keep serving the same
    // object.
    if (std::exchange(_version, version) == version)
        return;
    _rect = object.Find<UiRect>();
    Canvas* canvas = object.FindInParents<Canvas>();
    _underCanvas = canvas && !canvas->Root().inWorld;
}

} // namespace Ruridid
