/*
 * Finds, for each score function, the best rectangle inside one area, upright or turned. The
 * constructor cuts the area's box out of the image as ones and zeros, and Build samples that grid
 * anew for each angle, so that a turned rectangle can be searched for as an upright one.
 * MaxRectangle sums the ones into column heights and hands each row to MaxHistogramRect. The
 * winner's centre is then mapped back and shifted by the box's corner.
 */
#include "imaging/pixels/LargestEmptyRect.h"

#include <cmath>

namespace Ruridid {
namespace {

/// Halves go to the even number.
int Round(float value) {
    return int(std::lrint(value));
}

} // namespace

LargestEmptyRectSquare LargestEmptyRectAspectSquareCalc::SquareFunction(const LargestEmptyRect& rect) const {
    // An empty rectangle scores zero, which also keeps a height of 0 out of the divisions.
    if (rect.width < 1 || rect.height < 1)
        return {};
    const float aspect = _aspect.x / _aspect.y, width = float(rect.width), height = float(rect.height);
    // The height limits a rectangle wider than the proportion, the width any other. For 2:1, 10 by
    // 3 holds 6 by 3 and scores 18, while 4 by 10 holds 4 by 2 and scores 8.
    return {width / height > aspect ? aspect * height * height : width * width / aspect, width};
}

LargestEmptyRectPixelsRotation::LargestEmptyRectPixelsRotation(float rotation, float width, float height)
    : _originSize(width, height), _cos(std::cos(glm::radians(rotation))), _sin(std::sin(glm::radians(rotation))) {
    // Between -90 and 90 degrees the sine alone changes sign, so it alone needs abs. At 90 degrees
    // 4 by 2 becomes 2 by 4.
    _transformedSize = {width * _cos + height * std::abs(_sin), height * _cos + width * std::abs(_sin)};
}

Vec2 LargestEmptyRectPixelsRotation::TransformPosition(Vec2 point) const {
    const Vec2 d = point - _originSize / 2.f;
    return Vec2(d.x * _cos + d.y * _sin, d.y * _cos - d.x * _sin) + _transformedSize / 2.f;
}

Vec2 LargestEmptyRectPixelsRotation::InverseTransformPosition(Vec2 point) const {
    const Vec2 d = point - _transformedSize / 2.f;
    return Vec2(d.x * _cos - d.y * _sin, d.x * _sin + d.y * _cos) + _originSize / 2.f;
}

LargestEmptyRectPixels LargestEmptyRectPixelsRotation::TransformPixels(const LargestEmptyRectPixels& pixels) const {
    // Looks up a source for each target cell, not the reverse, so that turning leaves no holes.
    return LargestEmptyRectPixels::From(Round(_transformedSize.x), Round(_transformedSize.y), [&](int column, int row) {
        const Vec2 source = InverseTransformPosition({column, row});
        const int x = Round(source.x), y = Round(source.y);
        return pixels.Contains(x, y) ? pixels(x, y) : 0;
    });
}

LargestEmptyRect LargestEmptyRectPixelsRotation::InverseTransformRect(const LargestEmptyRect& rect) const {
    // The rectangle's y is its top row, so the centre lies below it.
    const Vec2 toCenter = Vec2(rect.width, -rect.height) / 2.f;
    const Vec2 corner = InverseTransformPosition(Vec2(rect.x, rect.y) + toCenter) - toCenter;
    return {Round(corner.x), Round(corner.y), rect.width, rect.height};
}

LargestEmptyRectBuilder::LargestEmptyRectBuilder(const RGBAPaletteImage& image, const AreaInfo& area)
    : _origin(area.GetBounds().Min()) {
    _workPixels = LargestEmptyRectPixels::From(area.GetBounds().Width(), area.GetBounds().Height(), [&](int x, int y) {
        return image.At(_origin.x + x, _origin.y + y) == area.Id() ? 1 : 0;
    });
}

std::vector<ColoringRotationRect> LargestEmptyRectBuilder::Build(SquareCalcs squareCalc) {
    return Build({0, 0}, 1, squareCalc);
}

std::vector<ColoringRotationRect> LargestEmptyRectBuilder::Build(RangeInteger rotation, int step,
                                                                 SquareCalcs squareCalc) {
    if (step < 1)
        throw ArgumentOutOfRangeError("The step between angles must be positive");
    std::vector<LargestEmptyMaxRect> best(squareCalc.size());
    for (int angle = rotation.min; angle <= rotation.max; angle += step) {
        const LargestEmptyRectPixelsRotation turn(float(angle), float(_workPixels.Width()),
                                                  float(_workPixels.Height()));
        LargestEmptyRectPixels rotated = turn.TransformPixels(_workPixels);
        for (size_t i = 0; i < best.size(); ++i) {
            // The score functions share one grid. MaxRectangle changes it, but a second pass finds
            // the heights already summed and leaves them as they are.
            const LargestEmptyMaxRect found = MaxRectangle(rotated, *squareCalc[i]);
            best[i] = LargestEmptyMaxRect::Max(best[i], {angle, turn.InverseTransformRect(found.rect), found.square});
        }
    }
    std::vector<ColoringRotationRect> results;
    // Turns the top row into two corners, edges included: x 2, y 5 and 3 by 4 give (2, 2) to (4,
    // 5).
    for (const auto& [angle, rect, square] : best)
        results.push_back(
            {ColoringRect({rect.x, rect.y - rect.height + 1}, {rect.x + rect.width - 1, rect.y}) + _origin, angle});
    return results;
}

LargestEmptyRectBuilder::LargestEmptyMaxRect
LargestEmptyRectBuilder::MaxRectangle(LargestEmptyRectPixels& rows, const ILargestEmptyRectSquareCalc& calc) {
    LargestEmptyMaxRect best;
    for (int y = 0; y < rows.Height(); ++y) {
        // A cell becomes the number of ones in a run that ends at it: 1, 1, 0, 1 from the bottom
        // up becomes 1, 2, 0, 1.
        for (int x = 0; y > 0 && x < rows.Width(); ++x)
            if (rows(x, y) == 1)
                rows(x, y) += rows(x, y - 1);
        best = LargestEmptyMaxRect::Max(best, MaxHistogramRect(y, rows.Row(y), calc));
    }
    return best;
}

// The stack holds columns whose heights never fall. A lower bar ends the higher ones before it,
// and each is scored at its full height. For 2, 1, 2 the candidates are 1 by 2 at either end and 3
// by 1 across.
LargestEmptyRectBuilder::LargestEmptyMaxRect
LargestEmptyRectBuilder::MaxHistogramRect(int rowIndex, std::span<const int> row,
                                          const ILargestEmptyRectSquareCalc& calc) {
    LargestEmptyMaxRect best;
    // The previous call left its end column here, which is no index into a row.
    _maxHistStack.clear();
    for (int column = 0, count = int(row.size()); column <= count; ++column) {
        // The extra column is lower than any bar, so it empties the stack.
        const int height = column < count ? row[size_t(column)] : -1;
        while (!_maxHistStack.empty() && row[size_t(_maxHistStack.back())] > height) {
            const int barHeight = row[size_t(_maxHistStack.back())];
            _maxHistStack.pop_back();
            // The bar reaches left to just after the next lower or equal one. Of equal bars the
            // first is popped last and gets the full width.
            const int first = _maxHistStack.empty() ? 0 : _maxHistStack.back() + 1;
            const LargestEmptyRect rect{first, rowIndex, column - first, barHeight};
            best = LargestEmptyMaxRect::Max({0, rect, calc.SquareFunction(rect)}, best);
        }
        _maxHistStack.push_back(column);
    }
    return best;
}

} // namespace Ruridid
