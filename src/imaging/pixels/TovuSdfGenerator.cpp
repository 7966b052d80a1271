/*
 * Turns a picture's alpha into a signed distance field, and offers two helpers that harden alpha
 * or bleed colours into clear pixels. A measurement sets the alphas, then finds gradients, spreads
 * distances in two sweeps and refines them, in that order, as each step reads what the earlier
 * ones left in the shared grid. Generate measures twice, once for the clear area and once for the
 * shape, and joins both results in one alpha.
 */
#include "imaging/pixels/TovuSdfGenerator.h"

#include <cmath>

namespace Ruridid {
namespace {

constexpr float kFar = 1000000;
/// More than ApproximateEdgeDelta ever gives: half the diagonal of a pixel.
constexpr float kMaxEdgeDelta = 0.71f;

float AtLeastOne(float distance) {
    return distance < 2 ? 1 : distance;
}

} // namespace

SdfImage::SdfImage(const RGBAImage& source, bool inverseAlpha) : PixelGrid(source.Width(), source.Height()) {
    SetAlpha(source, inverseAlpha);
}

void SdfImage::SetAlpha(const RGBAImage& source, bool inverseAlpha) {
    if (source.Width() != Width() || source.Height() != Height())
        throw ArgumentError("The picture is not the distance field's size");
    for (size_t i = 0; i < Cells().size(); ++i)
        Cells()[i].alpha = inverseAlpha ? 1 - source.Cells()[i].a : source.Cells()[i].a;
}

// Border pixels are left out because they lack neighbours on some side. They and the pixels that
// are not partly covered keep the gradient they had, which is zero in a new field.
void SdfImage::ComputeEdgeGradients() {
    const auto a = [this](int x, int y) { return (*this)(x, y).alpha; };
    for (int y = 1; y < Height() - 1; ++y) {
        for (int x = 1; x < Width() - 1; ++x) {
            if (a(x, y) <= 0 || a(x, y) >= 1)
                continue;
            const float diagonals = -a(x - 1, y - 1) - a(x - 1, y + 1) + a(x + 1, y - 1) + a(x + 1, y + 1);
            const Vec2 across(a(x + 1, y) - a(x - 1, y), a(x, y + 1) - a(x, y - 1));
            (*this)(x, y).gradient = Normalized(diagonals + across * std::numbers::sqrt2_v<float>);
        }
    }
}

float SdfImage::ApproximateEdgeDelta(float gx, float gy, float a) {
    if (std::abs(gx) < kEps || std::abs(gy) < kEps)
        return 0.5f - a;
    const Vec2 unit = glm::abs(glm::normalize(Vec2(gx, gy)));
    // `corner` is the area of the triangle cut off when the edge passes through the pixel's
    // nearest corner. Below it the covered part is a triangle, between the two corners a strip
    // with slanted ends, and above that all but a triangle. The formulas meet: for (0.6, 0.8)
    // `corner` is 0.375, where the first two both give 0.1.
    const float low = std::min(unit.x, unit.y), high = std::max(unit.x, unit.y), corner = 0.5f * low / high;
    if (a < corner)
        return 0.5f * (low + high) - std::sqrt(2 * low * high * a);
    if (a < 1 - corner)
        return (0.5f - a) * high;
    return -0.5f * (low + high) + (a < 1 ? std::sqrt(2 * low * high * (1 - a)) : 0);
}

// Offers the pixel its neighbour's edge pixel. If the left neighbour (oX = -1) lies 2 right of its
// edge pixel, this one lies 3 right of it. The neighbour must be inside the grid, which Sweep sees
// to.
inline void SdfImage::UpdateDistance(SdfPixel& pixel, int x, int y, int oX, int oY) {
    const SdfPixel& neighbor = (*this)(x + oX, y + oY);
    const int dX = neighbor.dX - oX, dY = neighbor.dY - oY;
    if ((dX == pixel.dX && dY == pixel.dY) || (dX == 0 && dY == 0))
        return;
    // The edge lies within half a diagonal of the edge pixel's centre, so a candidate this far cannot be nearer.
    const float reach = pixel.distance + kMaxEdgeDelta;
    if (float(dX * dX + dY * dY) >= reach * reach)
        return;
    // An offset of (0, 0) also marks a neighbour that has found nothing yet. The candidate is then
    // the neighbour itself, and its empty alpha rules it out.
    const float edgeAlpha = (*this)(x - dX, y - dY).alpha;
    if (edgeAlpha <= 0)
        return;
    const Vec2 offset(dX, dY);
    const float distance = glm::length(offset) + ApproximateEdgeDelta(offset.x, offset.y, edgeAlpha);
    if (distance < pixel.distance) {
        pixel.distance = distance;
        pixel.dX = dX;
        pixel.dY = dY;
    }
}

// Going up (1) each row takes from the row below, from left to right and then back; going down (-1) is its mirror.
void SdfImage::Sweep(int direction) {
    const int firstX = direction > 0 ? 0 : Width() - 1, lastX = Width() - 1 - firstX;
    const int firstY = direction > 0 ? 0 : Height() - 1;
    // The first row has no row behind it; it is the last row of the opposite sweep.
    for (int row = 1; row < Height(); ++row) {
        const int y = firstY + row * direction;
        for (int column = 0, x = firstX; column < Width(); ++column, x += direction) {
            SdfPixel& pixel = (*this)(x, y);
            // Pixels in the shape or on its covered side are already settled, and serve only as
            // sources.
            if (pixel.distance <= 0)
                continue;
            if (x != firstX) {
                UpdateDistance(pixel, x, y, -direction, 0);
                UpdateDistance(pixel, x, y, -direction, -direction);
            }
            UpdateDistance(pixel, x, y, 0, -direction);
            if (x != lastX)
                UpdateDistance(pixel, x, y, direction, -direction);
        }
        // Carries distances back along the row from pixels that the first pass had not yet
        // reached. It starts one in, as the last pixel has no neighbour ahead.
        for (int column = 1, x = lastX - direction; column < Width(); ++column, x -= direction)
            if (SdfPixel& pixel = (*this)(x, y); pixel.distance > 0)
                UpdateDistance(pixel, x, y, direction, 0);
    }
}

void SdfImage::GenerateDistanceTransform() {
    for (SdfPixel& pixel : Cells()) {
        pixel.dX = pixel.dY = 0;
        pixel.distance = pixel.alpha <= 0   ? kFar
                         : pixel.alpha >= 1 ? 0
                                            : ApproximateEdgeDelta(pixel.gradient.x, pixel.gradient.y, pixel.alpha);
    }
    // Each sweep brings distances only from the rows behind it, so edges on both sides of a pixel
    // need both.
    Sweep(1);
    Sweep(-1);
}

void SdfImage::PostProcess(float maxDistance) {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            SdfPixel& pixel = (*this)(x, y);
            if ((pixel.dX == 0 && pixel.dY == 0) || pixel.distance >= maxDistance)
                continue;
            const SdfPixel& edge = (*this)(x - pixel.dX, y - pixel.dY);
            const Vec2 g = edge.gradient, offset(pixel.dX, pixel.dY);
            if (std::abs(g.x) < kEps && std::abs(g.y) < kEps)
                continue;
            const float along = offset.y * g.x - offset.x * g.y;
            // This leads from the foot of the perpendicular on the edge to the edge pixel's
            // centre. With g = (1, 0), coverage 0.25 and offset (-3, 0) it is (-0.25, 0), and the
            // distance becomes 3.25. A foot outside the edge pixel leaves the sweep's estimate in
            // place.
            const Vec2 onEdge = -ApproximateEdgeDelta(g.x, g.y, edge.alpha) * g + along * Vec2(g.y, -g.x);
            if (std::abs(onEdge.x) <= 0.5f && std::abs(onEdge.y) <= 0.5f)
                pixel.distance = glm::length(offset + onEdge);
        }
    }
}

RGBAImage TovuSdfGenerator::Generate(const RGBAImage& source, float maxInside, float maxOutside,
                                     float postProcessDistance) {
    RGBAImage result = source;
    SdfImage field(source, true);
    const auto measure = [&] {
        field.ComputeEdgeGradients();
        field.GenerateDistanceTransform();
        field.PostProcess(AtLeastOne(postProcessDistance));
    };
    const std::span<Color> colors = result.Cells();
    const std::span<const SdfPixel> pixels = field.Cells();

    // The first pass measures how deep a pixel lies within the shape, the second how far outside.
    // With both maxima 4, a pixel 2 within ends at 0.75 and one 2 outside at 0.25. `pixels` stays
    // valid because the field is rewritten in place.
    measure();
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i].a = Clamp01(pixels[i].distance / AtLeastOne(maxInside));
    field.SetAlpha(source, false);
    measure();
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i].a = (colors[i].a - Clamp01(pixels[i].distance / AtLeastOne(maxOutside))) * 0.5f + 0.5f;
    return result;
}

RGBAImage WithSolidAlpha(RGBAImage image, float alphaCutoff) {
    for (Color& color : image.Cells())
        color.a = color.a < alphaCutoff ? 0 : 1;
    return image;
}

RGBAImage WithFilledTransparency(RGBAImage image, float alphaCutoff) {
    enum State : uint8_t { Transparent, Queued, Filled };
    auto states = PixelGrid<State>::From(image.Width(), image.Height(), [&](int x, int y) {
        return image(x, y).a < alphaCutoff ? Transparent : Filled;
    });
    std::vector<Vec2i> queue;
    const auto enqueue = [&](int x, int y) {
        if (states(x, y) == Transparent) {
            states(x, y) = Queued;
            queue.emplace_back(x, y);
        }
    };
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            states.ForNeighbors(x, y, [&](int nextX, int nextY) {
                if (states(nextX, nextY) == Filled)
                    enqueue(x, y);
            });

    // The queue grows while it is read, so it is walked by index and `place` is a copy; a
    // reference could dangle when the vector reallocates. The Queued state keeps a pixel from
    // entering twice.
    for (size_t next = 0; next < queue.size(); ++next) {
        const Vec2i place = queue[next];
        ColorWeight around;
        states.ForNeighbors(place.x, place.y, [&](int x, int y) {
            // Queued neighbours still have their old colours, so they do not count yet. At least
            // one neighbour is filled, since that is what put this pixel in the queue.
            if (states(x, y) == Filled)
                around.AddColor(image(x, y), 1);
            enqueue(x, y);
        });
        image(place.x, place.y) = around.Value().WithAlpha(image(place.x, place.y).a);
        states(place.x, place.y) = Filled;
    }
    return image;
}

} // namespace Ruridid
