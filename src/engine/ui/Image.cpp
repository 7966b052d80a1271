/*
 * Draws a picture or a plain rectangle into the area that LocalRect gives: the placement's
 * rectangle if there is one, otherwise the natural size around the pivot. Draw first shrinks that
 * area for fit, then picks one way of filling it. The partial fills work in shares from 0 to 1,
 * which PointIn maps onto both the area and the texture coordinates, so the two stay in step.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

namespace Ruridid {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

/// Where the ray from the middle of the unit square, `turns` clockwise from straight up, leaves the square.
Vec2 RimPoint(float turns) {
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the larger component pushes the direction out to the square's edge. An eighth of
    // a turn gives equal components and so the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void Image::SetNativeSize() {
    // Must come first, since NaturalSize prefers any side of size above zero to the picture's own.
    size = {};
    if (UiRect* rect = Object().Find<UiRect>())
        rect->SetSize(NaturalSize(0));
}

Rect Image::PointerArea() const {
    const Rect rect = LocalRect();
    return {rect.min - reach, rect.max + reach};
}

Vec2 Image::NaturalSize(float) const {
    const Vec2 own = image ? image->PixelSize() * UnitsPerTexel() : Vec2();
    return {size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y};
}

Vec2 Image::NaturalPivot() const {
    return image && !fit ? image->Pivot() : Vec2(0.5f);
}

Rect Image::LocalRect() const {
    if (const UiRect* rect = _placement.RectOf(Object()))
        return rect->LocalRect();
    const Vec2 extent = NaturalSize(0), pivot = NaturalPivot();
    return {-extent * pivot, extent * (1.f - pivot)};
}

void Image::Draw(DrawList& list) {
    Rect rect = LocalRect();
    if (amount <= 0 || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    if (image && fit) {
        // The smaller scale wins: a 100 by 100 picture in a 200 by 100 area has scales 2 and 1,
        // and is drawn 100 by 100 in the middle.
        const Vec2 scale = rect.Size() / image->PixelSize();
        rect = Rect::FromCenter(rect.Center(), image->PixelSize() * std::min(scale.x, scale.y));
    }
    if (image)
        list.SetTexture(image->GetTexture().get());

    // Partial fills are tested first, so tiled has no effect below a full amount. A full plain
    // colour goes to DrawLinear too, because the branches after it dereference the picture.
    if (amount < 1 && fill == ImageFill::Radial)
        DrawRadial(list, rect);
    else if (amount < 1 || !image)
        DrawLinear(list, rect);
    else if (tiled)
        list.AddTiled(*image, rect, UnitsPerTexel());
    else if (IsSliced())
        list.AddSliced(*image, rect, UnitsPerTexel());
    else
        list.AddPicture(*image, rect);
}

float Image::UnitsPerTexel() const {
    return _placement.UnitsPerPixel(Object()) * kPixelsPerUnit / image->PixelsPerUnit();
}

void Image::DrawLinear(DrawList& list, const Rect& rect) const {
    const int axis = fill == ImageFill::Vertical ? 1 : 0;
    Rect share{{0, 0}, {1, 1}};
    (reverse ? share.min : share.max)[axis] = reverse ? 1 - Clamp01(amount) : Clamp01(amount);
    const Rect part{PointIn(rect, share.min), PointIn(rect, share.max)};
    // A sliced picture is laid out afresh in the shortened part; otherwise the texture is cut by
    // the same share as the area.
    if (IsSliced())
        list.AddSliced(*image, part, UnitsPerTexel());
    else
        list.AddQuad(part, {PointIn(Uv(), share.min), PointIn(Uv(), share.max)});
}

void Image::DrawRadial(DrawList& list, const Rect& rect) const {
    const auto vertex = [&](Vec2 share) { return Vertex{{PointIn(rect, share), 0}, PointIn(Uv(), share)}; };
    const float sense = reverse ? -1 : 1;
    // In eighths of a turn, so that each wedge ends on a corner or the middle of a side.
    for (int eighth = 0; float(eighth) / 8 < amount; ++eighth) {
        // The last wedge stops at the amount: 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
        const float from = float(eighth) / 8, to = std::min(float(eighth + 1) / 8, amount);
        const Vertex wedge[] = {vertex(Vec2(0.5f)), vertex(RimPoint(from * sense)), vertex(RimPoint(to * sense))};
        list.AddTriangles(wedge, std::array{0, 1, 2});
    }
}

} // namespace Ruridid
