#pragma once

#include "engine/base/Math.h"

#include <boost/describe.hpp>

#include <vector>

namespace Ruridid {

struct PixelPoint {
    int x = 0, y = 0;

    bool operator==(const PixelPoint&) const = default;
};
BOOST_DESCRIBE_STRUCT(PixelPoint, (), (x, y))

/// A rectangle of pixels, its corners included. Centre and size count from pixel edges.
class ColoringRect {
public:
    ColoringRect() = default;
    ColoringRect(PixelPoint min, PixelPoint max) : _hasValue(true), _min(min), _max(max) {}

    bool HasValue() const { return _hasValue; }
    PixelPoint Min() const { return _min; }
    PixelPoint Max() const { return _max; }
    int Width() const { return _max.x - _min.x + 1; }
    int Height() const { return _max.y - _min.y + 1; }
    Vec2 Size() const { return {Width(), Height()}; }
    Vec2 Center() const { return Vec2(_min.x + _max.x + 1, _min.y + _max.y + 1) * 0.5f; }

    void Expand(PixelPoint point) {
        *this = !_hasValue ? ColoringRect(point, point)
                           : ColoringRect({std::min(_min.x, point.x), std::min(_min.y, point.y)},
                                          {std::max(_max.x, point.x), std::max(_max.y, point.y)});
    }
    ColoringRect operator+(PixelPoint offset) const {
        return {{_min.x + offset.x, _min.y + offset.y}, {_max.x + offset.x, _max.y + offset.y}};
    }
    bool operator==(const ColoringRect&) const = default;

private:
    bool _hasValue = false;
    PixelPoint _min, _max;

    BOOST_DESCRIBE_CLASS(ColoringRect, (), (), (), (_hasValue, _min, _max))
};

/// A label placed by hand survives a new import.
enum class ColoringTextMode { Auto, Manual };
BOOST_DESCRIBE_ENUM(ColoringTextMode, Auto, Manual)

/// Where a label of some proportion fits inside an area: a rectangle, turned anticlockwise about its centre.
class ColoringTextRect {
public:
    ColoringTextRect() = default;
    ColoringTextRect(ColoringRect rect, int angle, Vec2 aspect) : _rect(rect), _angle(angle), _aspect(aspect) {}

    const ColoringRect& GetRect() const { return _rect; }
    Vec2 Center() const { return _rect.Center(); }
    Vec2 Size() const { return _rect.Size(); }
    int Angle() const { return _angle; }
    Vec2 Aspect() const { return _aspect; }
    ColoringTextMode Mode() const { return _mode; }
    void SetMode(ColoringTextMode mode) { _mode = mode; }

    /// Compares only the corners and the angle.
    static bool Equal(const ColoringTextRect& a, const ColoringTextRect& b) {
        return a._rect.Min() == b._rect.Min() && a._rect.Max() == b._rect.Max() && a._angle == b._angle;
    }

    /// In the space of a sprite of the picture, whose pivot is its centre.
    Vec2 GetLocalSpriteCenter(int width, int height, float pixelsPerUnit) const {
        return (Center() - Vec2(width, height) * 0.5f) / pixelsPerUnit;
    }
    Vec2 GetLocalSpriteSize(float pixelsPerUnit) const { return Size() / pixelsPerUnit; }

private:
    ColoringTextMode _mode = ColoringTextMode::Auto;
    ColoringRect _rect;
    int _angle = 0;
    Vec2 _aspect;

    BOOST_DESCRIBE_CLASS(ColoringTextRect, (), (), (), (_mode, _rect, _angle, _aspect))
};

/// What is known of one area of a colouring picture. Its id is its palette index.
class AreaInfo {
public:
    AreaInfo() = default;
    AreaInfo(int id, Color color, ColoringRect bounds = {}) : _id(id), _color(color), _bounds(bounds) {}

    int Id() const { return _id; }
    Color GetColor() const { return _color; }
    const ColoringRect& GetBounds() const { return _bounds; }
    const std::vector<ColoringTextRect>& TextBounds() const { return _textBounds; }
    void SetTextBounds(std::vector<ColoringTextRect> textBounds) { _textBounds = std::move(textBounds); }

    /// Becomes a freshly imported record, but for the labels that were placed by hand.
    void UpdateArea(AreaInfo area) {
        for (size_t i = 0; i < std::min(_textBounds.size(), area._textBounds.size()); ++i)
            if (_textBounds[i].Mode() == ColoringTextMode::Manual)
                area._textBounds[i] = _textBounds[i];
        *this = std::move(area);
    }

private:
    int _id = 0;
    Color _color{0, 0, 0, 0};
    ColoringRect _bounds;
    std::vector<ColoringTextRect> _textBounds;

    BOOST_DESCRIBE_CLASS(AreaInfo, (), (), (), (_id, _color, _bounds, _textBounds))
};

} // namespace Ruridid
