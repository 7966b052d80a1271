/*
 * Resizes, crops, blurs and trims float pictures. Apart from SquareAlphaFilter, which works in
 * place, each operation builds a new picture and reads the old one unchanged. Resize averages the
 * source rectangle under each new pixel through CalcAreaColor and AddRowColors, which weight the
 * border pixels by the part covered.
 */
#include "imaging/pixels/RGBAImage.h"

#include <cmath>

namespace Ruridid {
namespace {

float Fraction(float value) {
    return value - std::trunc(value);
}

RangeFloat CellOf(int index, int count) {
    return {float(index) / float(count), float(index + 1) / float(count)};
}

// Ends map to ends: 3 pixels out of 6 take columns 0, 2 and 5, as 2.5 goes to the even number by
// default. A single pixel takes column 0, since count - 1 would divide by zero.
int NearestSource(int index, int count, int sourceCount) {
    return count < 2 ? 0 : int(std::nearbyint(Clamp01(float(index) / float(count - 1)) * float(sourceCount - 1)));
}

} // namespace

// A span from 0 to 1.5 gives weight 1 to column 0 and 0.5 to column 1. Within a single pixel both
// ends add the same colour, which the final division evens out.
void RGBAImage::AddRowColors(ColorWeight& sum, int row, float rowWeight, float x0, float x1,
                             const Color& defaultColor) const {
    const int first = int(x0), last = int(x1);
    sum.AddColor(GetPixel(first, row, defaultColor), (1 - Fraction(x0)) * rowWeight);
    for (int column = first + 1; column < last; ++column)
        sum.AddColor(GetPixel(column, row, defaultColor), rowWeight);
    // When x1 is whole this weight is 0, so the column past the picture's edge does not count.
    sum.AddColor(GetPixel(last, row, defaultColor), Fraction(x1) * rowWeight);
}

Color RGBAImage::CalcAreaColor(RangeFloat xRangeN, RangeFloat yRangeN, const Color& defaultColor) const {
    const float x0 = xRangeN.min * float(Width()), x1 = xRangeN.max * float(Width());
    const float y0 = yRangeN.min * float(Height()), y1 = yRangeN.max * float(Height());
    const int first = int(y0), last = int(y1);
    ColorWeight sum;
    AddRowColors(sum, first, 1 - Fraction(y0), x0, x1, defaultColor);
    for (int row = first + 1; row < last; ++row)
        AddRowColors(sum, row, 1, x0, x1, defaultColor);
    AddRowColors(sum, last, Fraction(y1), x0, x1, defaultColor);
    return sum.Value();
}

RGBAImage RGBAImage::Resize(int newWidth, int newHeight, const Color& defaultColor) const {
    return RGBAImage(From(newWidth, newHeight, [&](int x, int y) {
        return CalcAreaColor(CellOf(x, newWidth), CellOf(y, newHeight), defaultColor);
    }));
}

RGBAImage RGBAImage::DownSample(int level, const Color& defaultColor) const {
    // The division drops the remainder, yet no source pixel is lost: 5 columns at level 2 become 2
    // cells of 2.5 columns each.
    return level < 2 ? *this : Resize(Width() / level, Height() / level, defaultColor);
}

RGBAImage RGBAImage::DownSampleNearestNeighbour(int level) const {
    if (level < 2)
        return *this;
    const int width = Width() / level, height = Height() / level;
    return RGBAImage(From(width, height, [&](int x, int y) {
        return (*this)(NearestSource(x, width, Width()), NearestSource(y, height, Height()));
    }));
}

RGBAImage RGBAImage::Crop(int x, int y, int width, int height, const Color& defaultColor) const {
    return RGBAImage(
        From(width, height, [&](int column, int row) { return GetPixel(x + column, y + row, defaultColor); }));
}

RGBAImage RGBAImage::SimpleBlur(const Color& defaultColor) const {
    return RGBAImage(From(Width(), Height(), [&](int x, int y) {
        ColorWeight sum;
        // The weights add up to 6: a lone 1 among zeros becomes 1/3, and its four neighbours 1/6
        // each.
        sum.AddColor((*this)(x, y), 2);
        for (const auto& [dx, dy] : kNeighborSteps)
            sum.AddColor(GetPixel(x + dx, y + dy, defaultColor), 1);
        return sum.Value();
    }));
}

RGBAImage RGBAImage::SetTransparentPaddings(int padding, float alphaCutoff, const Color& defaultColor, bool crop,
                                            ContentBounds& bounds) const {
    Vec2i min(0), max(Width() - 1, Height() - 1);
    if (crop) {
        // The box starts inside out, so the first pixel found sets both corners, and a max still
        // at -1 means that none was.
        min = {Width(), Height()};
        max = {-1, -1};
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if ((*this)(x, y).a >= alphaCutoff) {
                    min = glm::min(min, {x, y});
                    max = glm::max(max, {x, y});
                }
    }
    // Content in columns 3 to 7 with a padding of 2 makes 9 columns, cut from column 1 on. A
    // negative padding trims instead, until the size would fall below zero.
    const Vec2i size = max - min + 1 + 2 * padding;
    if ((crop && max.x < 0) || size.x < 0 || size.y < 0)
        throw TransparentImageException();
    // The size is one less than the number of pixels, here 4 for columns 3 to 7. After a throw the
    // bounds are as they were.
    bounds = {min, max - min};
    return Crop(min.x - padding, min.y - padding, size.x, size.y, defaultColor);
}

void RGBAImage::SquareAlphaFilter() {
    // Squares the transparency: 0.5 becomes 0.75, while 0 and 1 stay.
    for (Color& color : Cells())
        color.a = 1 - (1 - color.a) * (1 - color.a);
}

} // namespace Ruridid
