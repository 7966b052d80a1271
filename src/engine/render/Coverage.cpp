#include "engine/render/Coverage.h"

#include <cstring>

namespace Ruridid {
namespace {

constexpr int kCell = 32;
/// Filtering reads this far beyond a cell.
constexpr int kMargin = 1;

enum class Kind { Empty, Solid, Translucent };

__attribute__((no_sanitize("address", "undefined"))) Kind Classify(const uint8_t* pixels, int width, int left,
                                                                   int bottom, int right, int top) {
    uint8_t all = 255, any = 0;
    for (int y = bottom; y < top; ++y) {
        const uint8_t* alpha = pixels + ptrdiff_t(y) * width * 4 + 3;
        for (ptrdiff_t x = left; x < right; ++x) {
            all &= alpha[x * 4];
            any |= alpha[x * 4];
        }
    }
    return any == 0 ? Kind::Empty : all == 255 ? Kind::Solid : Kind::Translucent;
}

/// The distance from the middle of the picture to the middle of the farthest texel in which some channel is not zero.
float ReachOf(const uint8_t* pixels, Vec2i size) {
    const Vec2 middle = Vec2(size) / 2.f;
    float farthest = 0;
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* row = pixels + ptrdiff_t(y) * size.x * 4;
        const auto empty = [&](int x) {
            uint32_t texel = 0;
            std::memcpy(&texel, row + ptrdiff_t(x) * 4, sizeof texel);
            return texel == 0;
        };
        // In a row the farthest texels lie at its ends.
        int first = 0, last = size.x - 1;
        while (first <= last && empty(first))
            ++first;
        while (last > first && empty(last))
            --last;
        if (first > last)
            continue;
        const float dy = float(y) + 0.5f - middle.y;
        for (const int x : {first, last})
            farthest = std::max(farthest, glm::length(Vec2(float(x) + 0.5f - middle.x, dy)));
    }
    return farthest;
}

/// Adds a run of cells, as the continuation of one in the row below when they are equally wide.
void AddRun(std::vector<Rect>& rects, const Rect& run) {
    const auto below = std::ranges::find_if(rects, [&](const Rect& rect) {
        return rect.max.y == run.min.y && rect.min.x == run.min.x && rect.max.x == run.max.x;
    });
    if (below != rects.end())
        below->max.y = run.max.y;
    else
        rects.push_back(run);
}

} // namespace

Coverage Coverage::Of(const Bitmap& rgba) {
    const Vec2i size = rgba.Size();
    Coverage coverage{size};
    const auto kindAt = [&](Vec2i corner) {
        const Vec2i low = glm::max(corner - kMargin, 0), high = glm::min(corner + kCell + kMargin, size);
        return Classify(rgba.Bytes().data(), size.x, low.x, low.y, high.x, high.y);
    };
    for (int y = 0; y < size.y; y += kCell) {
        int start = 0;
        Kind kind = kindAt({0, y});
        for (int x = kCell; start < size.x; x += kCell) {
            const Kind next = x < size.x ? kindAt({x, y}) : kind;
            if (x < size.x && next == kind)
                continue;
            const Rect run{Vec2(start, y) / Vec2(size), Vec2(glm::min(Vec2i(x, y + kCell), size)) / Vec2(size)};
            if (kind != Kind::Empty)
                AddRun(kind == Kind::Solid ? coverage.solid : coverage.translucent, run);
            start = x;
            kind = next;
        }
    }
    coverage.reach = ReachOf(rgba.Bytes().data(), size);
    return coverage;
}

bool Coverage::IsSolid(const Rect& uv) const {
    // The solid rectangles are made of whole cells: a cell is solid when its middle is in one. A cell beyond the
    // rectangle on every side must be solid too.
    const Vec2 low = glm::max(glm::min(uv.min, uv.max) * Vec2(size) - float(kCell), Vec2(0));
    const Vec2 high = glm::min(glm::max(uv.min, uv.max) * Vec2(size) + float(kCell), Vec2(size));
    if (!(low.x >= 0 && low.y >= 0 && high.x <= float(size.x) && high.y <= float(size.y) && high.x > low.x &&
          high.y > low.y))
        return false;
    const Vec2i first = Vec2i(glm::floor(low)) / kCell, last = (Vec2i(glm::ceil(high)) - 1) / kCell;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 middle = (Vec2(x, y) * float(kCell) + kCell / 2.f) / Vec2(size);
            const Vec2 inside = glm::min(middle, (Vec2(size) - 0.5f) / Vec2(size));
            if (!std::ranges::any_of(solid, [&](const Rect& rect) { return rect.Contains(inside); }))
                return false;
        }
    return true;
}

float Coverage::SolidFrom(const Rect& uv, int axis, bool fromMax) const {
    const float texels = float(size[axis]);
    const float side = fromMax ? uv.max[axis] : uv.min[axis], end = fromMax ? uv.min[axis] : uv.max[axis];
    const float step = (fromMax ? -1.f : 1.f) * float(kCell) / texels;
    const auto isSolid = [&](float to) {
        Rect part = uv;
        (fromMax ? part.min : part.max)[axis] = to;
        return IsSolid(part);
    };
    float solidTo = side;
    // From one cell's edge to the next, away from the side.
    float next =
        (fromMax ? std::floor(side * texels / float(kCell) - 1e-3f) : std::ceil(side * texels / float(kCell) + 1e-3f)) *
        float(kCell) / texels;
    for (;; next += step) {
        const bool last = fromMax ? next <= end : next >= end;
        const float to = last ? end : next;
        if (!isSolid(to))
            break;
        solidTo = to;
        if (last)
            break;
    }
    return solidTo;
}

} // namespace Ruridid
