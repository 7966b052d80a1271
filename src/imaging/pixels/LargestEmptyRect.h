#pragma once

#include "imaging/pixels/AreaInfo.h"
#include "imaging/pixels/RGBAPaletteImage.h"

namespace Ruridid {

/// A rectangle of pixels by its first column and its last row.
struct LargestEmptyRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A rectangle's score, and what decides between equal ones.
struct LargestEmptyRectSquare {
    float square = 0, sortFactor = 0;

    /// -1, 0 or 1.
    static int Compare(LargestEmptyRectSquare area1, LargestEmptyRectSquare area2) {
        return (area1 > area2) - (area1 < area2);
    }
    auto operator<=>(const LargestEmptyRectSquare&) const = default;
};

class ILargestEmptyRectSquareCalc {
public:
    virtual ~ILargestEmptyRectSquareCalc() = default;
    virtual LargestEmptyRectSquare SquareFunction(const LargestEmptyRect& rect) const = 0;
};

/// Scores a rectangle by the largest one of a given proportion inside it; of equals the wider wins.
class LargestEmptyRectAspectSquareCalc : public ILargestEmptyRectSquareCalc {
public:
    explicit LargestEmptyRectAspectSquareCalc(Vec2 aspect) : _aspect(aspect) {}

    LargestEmptyRectSquare SquareFunction(const LargestEmptyRect& rect) const override;

private:
    Vec2 _aspect;
};

/// Non-zero where a pixel belongs to the area.
using LargestEmptyRectPixels = PixelGrid<int>;

/// Maps between a grid and the larger one in which a rectangle turned by an angle stands upright.
class LargestEmptyRectPixelsRotation {
public:
    /// In degrees, from -90 to 90.
    LargestEmptyRectPixelsRotation(float rotation, float width, float height);

    Vec2 TransformPosition(Vec2 point) const;
    Vec2 InverseTransformPosition(Vec2 point) const;
    LargestEmptyRectPixels TransformPixels(const LargestEmptyRectPixels& pixels) const;
    /// Moves the rectangle's centre back to the first grid, and keeps its size.
    LargestEmptyRect InverseTransformRect(const LargestEmptyRect& rect) const;

private:
    Vec2 _originSize, _transformedSize;
    float _cos, _sin;
};

/// A rectangle of the picture, turned by `angle` degrees about its centre.
struct ColoringRotationRect {
    ColoringRect rect;
    int angle = 0;
};

/// Finds where labels fit inside one area of a colouring picture: for each score function, its best rectangle.
class LargestEmptyRectBuilder {
public:
    using SquareCalcs = std::span<const ILargestEmptyRectSquareCalc* const>;

    struct LargestEmptyMaxRect {
        int rotation = 0;
        LargestEmptyRect rect;
        LargestEmptyRectSquare square;

        /// The first of equals.
        static LargestEmptyMaxRect Max(const LargestEmptyMaxRect& rect1, const LargestEmptyMaxRect& rect2) {
            return rect2.square > rect1.square ? rect2 : rect1;
        }
    };

    LargestEmptyRectBuilder(const RGBAPaletteImage& image, const AreaInfo& area);

    std::vector<ColoringRotationRect> Build(SquareCalcs squareCalc);
    /// Tries the angles of the range, both ends included; of equals the first wins. The step must be positive.
    std::vector<ColoringRotationRect> Build(RangeInteger rotation, int step, SquareCalcs squareCalc);

private:
    LargestEmptyMaxRect MaxRectangle(LargestEmptyRectPixels& rows, const ILargestEmptyRectSquareCalc& calc);
    LargestEmptyMaxRect MaxHistogramRect(int rowIndex, std::span<const int> row,
                                         const ILargestEmptyRectSquareCalc& calc);

    PixelPoint _origin;
    LargestEmptyRectPixels _workPixels;
    std::vector<int> _maxHistStack;
};

} // namespace Ruridid
