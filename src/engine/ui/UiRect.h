#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class LayoutGroup;

/// Where a rectangle is fastened in its parent, from (0, 0) at the lower left to (1, 1). On an axis where `min` and
/// `max` differ, the rectangle stretches between them.
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};

    /// "center", "top", "top-left"...; "stretch", "stretch-x", "stretch-top"...; [x, y] or [x0, y0, x1, y1].
    static Anchors FromData(const Data& data);

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};
BOOST_DESCRIBE_STRUCT(Anchors, (), (min, max))

/// Distances inwards from the four edges.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    /// One number for all, [sides, top and bottom], or [left, bottom, right, top].
    static Insets FromData(const Data& data);

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
};
BOOST_DESCRIBE_STRUCT(Insets, (), (left, bottom, right, top))

/// A component with a size of its own, which a rectangle on its object takes unless it is given one.
class IUiContent {
public:
    virtual ~IUiContent() = default;
    /// In local units, when it may be `width` wide; 0 sets no limit.
    virtual Vec2 NaturalSize(float width) const = 0;
    /// Where the object's position lies in the content when there is no rectangle.
    virtual Vec2 NaturalPivot() const { return Vec2(0.5f); }
};

/// A rectangle anchored in its parent's. It decides only where the object's local position counts from, so animating
/// the position, scale or angle works on top of the layout. Fields may be changed at any time: the rectangle itself
/// reads as changed at once, and objects move to their places in the frame's layout step.
class UiRect : public Component {
public:
    static constexpr float kNatural = -1;

    Anchors anchor;
    /// From the anchor to the pivot.
    Vec2 pos;
    /// Used on an axis that does not stretch. A negative side follows the content: a picture, a text, a row.
    Vec2 size{kNatural};
    /// Used on an axis that stretches.
    Insets margin;
    /// The point of the rectangle that is the object's position.
    Vec2 pivot{0.5f};
    /// Catches the pointer without drawing anything.
    bool catchesPointer = false;
    /// Stays out of its parent's row, column or grid.
    bool free = false;

    Vec2 Size() const;
    /// On an axis that stretches, changes the margins around the pivot.
    void SetSize(Vec2 newSize);
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;
    /// The upright rectangle around the corners.
    Rect WorldRect() const;

    /// `pos` plus the local position. In a row, column or grid it counts from the parent's upper left corner.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The point of the parent's space that the object's local position counts from.
    Vec2 Origin() const { return _screenSize ? Vec2() : RestingPoint() + pos; }

    /// Lays out this rectangle and all below it now, for code that cannot wait for the layout step.
    void Rebuild();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class UiLayout;

    struct Links {
        uint64_t version = 0;
        LayoutGroup* group = nullptr;
        const IUiContent* content = nullptr;
        /// The nearest ancestor that has a rectangle or, failing that, content.
        const UiRect* parent = nullptr;
        const IUiContent* parentContent = nullptr;
        /// The object where the search for those ended. Only compared, as it may since have gone.
        const SceneObject* holder = nullptr;
        bool inGroup = false;
    };

    const Links& GetLinks() const;
    Vec2 WorkOutSize() const;
    bool HasSlot() const { return _slot && GetLinks().inGroup; }
    Rect ParentRect() const;
    /// What the rectangle stretches over or is centred in, in the parent's space.
    Rect Area() const;
    Vec2 SizeIn(Vec2 area) const;
    /// The pivot's place before `pos` is added.
    Vec2 RestingPoint() const;
    Vec2 SlotOffset() const;
    void Place();

    mutable Links _links;
    /// Given by a layout group.
    std::optional<Rect> _slot;
    /// Given by a canvas that fills the screen.
    std::optional<Vec2> _screenSize;
    /// While the layout step places the rectangles nothing that a size depends on changes, and a rectangle's size is
    /// asked for by every one below it: so during a step each size is worked out once. The number of the step that is
    /// running, or 0; a size is remembered for the step whose number it holds.
    static uint64_t s_memoStep;
    mutable uint64_t _memoStep = 0;
    mutable Vec2 _memoSize;
    /// Its place among the layout's live rectangles.
    size_t _layoutIndex = 0;

    BOOST_DESCRIBE_CLASS(UiRect, (Component), (anchor, pos, size, margin, pivot, catchesPointer, free), (), ())
};

/// Tells something that draws how its object sits in the interface, and remembers that while the scene stays the same.
class UiPlacement {
public:
    /// The object's own rectangle, or null.
    const UiRect* RectOf(const SceneObject& object) const;
    /// Local units in a design pixel: 1 under a canvas that fills the view, and a world unit's share elsewhere.
    float UnitsPerPixel(const SceneObject& object) const;

private:
    void Refresh(const SceneObject& object) const;

    mutable uint64_t _version = 0;
    mutable const UiRect* _rect = nullptr;
    mutable bool _underCanvas = false;
};

} // namespace Ruridid
