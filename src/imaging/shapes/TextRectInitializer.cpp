/*
 * Chooses a label's place and size from alpha alone. GetNumberRect finds the first opaque pixel of
 * a row, ExtractFillRect grows a square about the middle of the run that starts there, and the
 * widest result is kept. Sizes stay in whole pixels until CreateRect turns them into shares.
 */
#include "imaging/shapes/TextRectInitializer.h"

#include "engine/base/Errors.h"

namespace Ruridid::TextRectInitializer {
namespace {

constexpr uint8_t kAlphaTolerance = 255;
constexpr int kRectSize = 2;

struct Area {
    std::span<const Color32> pixels;
    int width, height;

    // Positions outside the picture count as unfilled, so the walks and probes below need no
    // border checks.
    bool IsFilled(int column, int row) const {
        return column >= 0 && column < width && row >= 0 && row < height &&
               pixels[size_t(column + row * width)].a == kAlphaTolerance;
    }

    int RunLength(int column, int row, int stepX, int stepY) const {
        int length = 0;
        while (IsFilled(column + length * stepX, row + length * stepY))
            ++length;
        return length;
    }

    // Probes nine points: the centre, and the corners and edge middles of the square.
    bool AllPixelsNotTransparent(int column, int row, int reach) const {
        for (const int dy : {-reach, 0, reach})
            for (const int dx : {-reach, 0, reach})
                if (!IsFilled(column + dx, row + dy))
                    return false;
        return true;
    }

    NumberRect CreateRect(int row, int column, int side) const {
        const Vec2 size(width, height);
        return {float(column) / size.x, float(row) / size.y, float(side) / size.x, float(side) / size.y};
    }

    NumberRect ExtractFillRect(int row, int firstColumn) const {
        const int run = RunLength(firstColumn, row, 1, 0), column = firstColumn + run / 2;
        // Upward and downward runs both include the centre row. A run of 9 from column 3 has its
        // middle at 7 and allows sides up to 8, which reach columns 3 to 11. A run of 2 allows
        // none and gives the zero rectangle.
        const int limit = std::min({run, 2 * RunLength(column, row, 0, 1), 2 * RunLength(column, row, 0, -1)});
        NumberRect rect;
        for (int side = kRectSize; side < limit && AllPixelsNotTransparent(column, row, side / 2); side += 2)
            rect = CreateRect(row, column, side);
        return rect;
    }
};

} // namespace

NumberRect GetNumberRect(std::span<const Color32> pixels, int pixelWidth, int pixelHeight) {
    // Signs are tested first because a negative size would become huge as size_t.
    if (pixelWidth < 0 || pixelHeight < 0 || pixels.size() < size_t(pixelWidth) * size_t(pixelHeight))
        throw ArgumentError("There are fewer pixels than the picture's size needs");
    const Area area{pixels, pixelWidth, pixelHeight};
    NumberRect best;
    for (int row = 0; row < pixelHeight; ++row) {
        int column = 0;
        while (column < pixelWidth && !area.IsFilled(column, row))
            ++column;
        if (column == pixelWidth)
            continue;
        if (const NumberRect candidate = area.ExtractFillRect(row, column); candidate.width >= best.width)
            best = candidate;
        // With the loop's own step this passes over the row after a tried one; a row with nothing
        // opaque skips no other.
        ++row;
    }
    return best;
}

} // namespace Ruridid::TextRectInitializer
