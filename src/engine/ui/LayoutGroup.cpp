/*
 * Arranges child rectangles by giving each a slot, either along a line or in a grid. Arrange
 * refreshes the cached children through Link, arranges inner groups, and then calls the subclass's
 * Distribute, which records the content size and assigns the slots. That content size plus the
 * padding is the group's natural size, through which an outer group can learn how much room it
 * needs.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/World.h"
#include "engine/ui/UiLayout.h"

namespace Ruridid {

void LayoutGroup::OnCreate() {
    Object().GetOrAdd<UiRect>();
}

void LayoutGroup::OnEnable() {
    UiLayout::Current()._groups.Add(*this);
}

void LayoutGroup::OnDisable() {
    UiLayout::Current()._groups.Remove(*this);
}

Rect LayoutGroup::Inner() const {
    const Rect outer = _rect->LocalRect();
    return {outer.min + padding.Low(), outer.max - padding.High()};
}

Vec2 LayoutGroup::Aligned(Vec2 size) const {
    const Rect inner = Inner();
    // align.min is the share of spare room left before the content: 0.5 centres it, and 1 pushes
    // it to the right and top.
    return inner.min + (inner.Size() - size) * align.min;
}

Vec2 LayoutGroup::Measure(UiRect& child, Vec2 area) {
    // A trial slot, needed before Size can be read; Distribute replaces it with the final one.
    Assign(child, {{}, area});
    Vec2 size = child.Size();
    for (int axis = 0; axis < 2; ++axis)
        if (child.anchor.Stretches(axis))
            size[axis] = std::max(child.size[axis], 0.f) + child.margin.Total()[axis];
    return size;
}

void LayoutGroup::Assign(UiRect& child, const Rect& slot) {
    child._slot = slot;
}

void LayoutGroup::Arrange() {
    Link();
    // Inner groups go first for their sizes, and again whenever their own slot turns out different.
    std::vector<std::pair<LayoutGroup*, Vec2>> inner;
    for (UiRect* child : _children) {
        if (LayoutGroup* group = child->GetLinks().group; group && group->IsEnabled()) {
            group->Arrange();
            inner.emplace_back(group, child->Size());
        }
    }
    Distribute(_children);
    bool changed = false;
    for (const auto& [group, size] : inner) {
        if (group->_rect->Size() != size) {
            group->Arrange();
            changed = true;
        }
    }
    // Inner groups arranged again may have a new content size, so the slots are worked out once
    // more.
    if (changed)
        Distribute(_children);
}

bool LayoutGroup::IsArrangedByParent() {
    Link();
    return _hasParentGroup;
}

void LayoutGroup::Link() {
    const World& world = World::Current();
    // The cached pointers are reused only while the world's structure version stays the same.
    if (_linkedVersion == world.StructureVersion())
        return;
    _rect = &Object().GetOrAdd<UiRect>();
    _children.clear();
    for (SceneObject* child : Object().Children())
        if (child->IsActive())
            if (UiRect& rect = child->GetOrAdd<UiRect>(); !rect.free)
                _children.push_back(&rect);
    const LayoutGroup* above = Object().Parent() ? Object().Parent()->Find<LayoutGroup>() : nullptr;
    _hasParentGroup = above && above->IsEnabled() && !_rect->free;
    // Read anew, so that a version change caused by adding rectangles above does not make the next
    // call link again.
    _linkedVersion = world.StructureVersion();
}

void LineLayout::Distribute(std::span<UiRect* const> children) {
    const int along = _axis, across = 1 - _axis;
    const Vec2 room = Inner().Size();
    int stretching = 0;
    float length = children.empty() ? 0 : spacing[along] * float(children.size() - 1);
    _sizes.clear();
    for (UiRect* child : children) {
        length += _sizes.emplace_back(Measure(*child, room))[along];
        stretching += child->anchor.Stretches(along);
    }
    // With 300 of room, 200 in use and two stretching children, each gains 50. Children that
    // overflow the room get a share of 0, not a negative one.
    const float share = stretching ? std::max(room[along] - length, 0.f) / float(stretching) : 0;

    float breadth = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->anchor.Stretches(along)) {
            Vec2 area = room;
            area[along] = _sizes[i][along] += share;
            // Measured again at the final length, since the size across can depend on it, as the
            // height of wrapped text does on its width.
            _sizes[i][across] = Measure(*children[i], area)[across];
        }
        breadth = std::max(breadth, _sizes[i][across]);
    }
    // Leaves out the stretch shares, or the group would ask for the spare room it happened to
    // have.
    _contentSize[along] = length;
    _contentSize[across] = breadth;

    const Rect inner = Inner();
    length += share * float(stretching);
    // Rows run with their axis and columns against it.
    float cursor = Aligned(Vec2(length))[along] + (along == 0 ? 0 : length);
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 size = _sizes[i];
        if (children[i]->anchor.Stretches(across))
            size[across] = inner.Size()[across];
        Vec2 corner = inner.min + (inner.Size() - size) * align.min;
        corner[along] = along == 0 ? cursor : cursor - size.y;
        cursor += (size[along] + spacing[along]) * (along == 0 ? 1.f : -1.f);
        Assign(*children[i], {corner, corner + size});
    }
}

void Grid::Distribute(std::span<UiRect* const> children) {
    const int count = int(children.size());
    const Vec2 step = cell + spacing;
    // Three cells have two gaps, so one spacing is added before dividing: width 320, cell 100 and
    // spacing 10 give 330 / 110 = 3. The 0.01 absorbs rounding errors.
    const int fitting = step.x > 0 ? int((Inner().Width() + spacing.x + 0.01f) / step.x) : 1;
    // rows takes precedence over columns. The minimum of 1 keeps the divisions below valid for an
    // empty grid.
    const int perLine = std::max(1, std::min(count, rows > 0 ? rows : columns > 0 ? columns : fitting));
    const auto place = [&](int inLine, int line) { return rows > 0 ? Vec2(line, inLine) : Vec2(inLine, line); };

    // Rounds the lines up: 7 children at 3 per line take 3 lines. The last cell has no spacing
    // after it.
    _contentSize = count == 0 ? Vec2() : place(perLine, (count + perLine - 1) / perLine) * step - spacing;
    const Vec2 first = Aligned(_contentSize) + Vec2(0, _contentSize.y - cell.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = first + place(i % perLine, i / perLine) * step * Vec2(1, -1);
        Assign(*children[size_t(i)], {corner, corner + cell});
    }
}

} // namespace Ruridid
