#pragma once

#include "engine/ui/UiRect.h"

namespace Ruridid {

/// Gives each active child a slot, in hierarchy order. A child's anchor then only says whether it stretches over its
/// slot. The group's own rectangle, on a side where it has no size, fits the children.
class LayoutGroup : public Component, public IUiContent {
public:
    /// Between neighbours, across and down.
    Vec2 spacing;
    Insets padding;
    /// Where the children gather when there is room to spare; written like an anchor.
    Anchors align;

    Vec2 NaturalSize(float) const override { return _contentSize + padding.Total(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The room inside the padding.
    Rect Inner() const;
    /// The lower left corner of something of that size, aligned in Inner.
    Vec2 Aligned(Vec2 size) const;
    /// The room a child asks for when a stretching side of it is given `area`.
    static Vec2 Measure(UiRect& child, Vec2 area);
    static void Assign(UiRect& child, const Rect& slot);

    Vec2 _contentSize;

private:
    friend class UiLayout;

    /// Sets `_contentSize`, then assigns the slots.
    virtual void Distribute(std::span<UiRect* const> children) = 0;

    void Arrange();
    bool IsArrangedByParent();
    void Link();

    uint64_t _linkedVersion = 0;
    UiRect* _rect = nullptr;
    std::vector<UiRect*> _children;
    bool _hasParentGroup = false;
    /// Its place among the layout's live groups.
    size_t _layoutIndex = 0;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (Component), (spacing, padding, align), (), ())
};

/// Children in one line. Those that stretch along it share what the others leave.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Distribute(std::span<UiRect* const> children) override;

    int _axis;
    std::vector<Vec2> _sizes;

    BOOST_DESCRIBE_CLASS(LineLayout, (LayoutGroup), (), (), ())
};

/// Left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(0) {}

    BOOST_DESCRIBE_CLASS(Row, (LineLayout), (), (), ())
};

/// Top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(1) {}

    BOOST_DESCRIBE_CLASS(Column, (LineLayout), (), (), ())
};

/// Equal cells, filled row by row; or column by column when `rows` is set.
class Grid : public LayoutGroup {
public:
    Vec2 cell{100};
    /// With neither set, as many columns as fit.
    int columns = 0, rows = 0;

private:
    void Distribute(std::span<UiRect* const> children) override;

    BOOST_DESCRIBE_CLASS(Grid, (LayoutGroup), (cell, columns, rows), (), ())
};

} // namespace Ruridid
