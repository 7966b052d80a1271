/*
 * Works out where a sprite's picture lies about the object's origin and picks the draw list call
 * for it. Corners expresses a flip as swapped corners, which Draw passes on as they are and
 * LocalRect puts back in order. A mask uses the plain stretched rectangle.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteMask.h"

namespace Ruridid {
namespace {

Rect Stretched(const Picture& picture, Vec2 size) {
    // With a pivot of (0.5, 0), a size of (4, 2) gives the corners (-2, 0) and (2, 2).
    size = {size.x != 0 ? size.x : picture.Size().x, size.y != 0 ? size.y : picture.Size().y};
    return {-picture.Pivot() * size, (1.f - picture.Pivot()) * size};
}

bool IsFitted(const Sprite& sprite) {
    return sprite.fit.x > 0 && sprite.fit.y > 0;
}

/// Where the picture's lower left and upper right corners go.
Rect Corners(const Sprite& sprite) {
    const Vec2 natural = sprite.image->Size(), flip(sprite.flipX ? -1 : 1, sprite.flipY ? -1 : 1);
    const Rect rect = IsFitted(sprite)
                          ? Rect::FromCenter({}, natural * std::min(sprite.fit.x / natural.x, sprite.fit.y / natural.y))
                          : Stretched(*sprite.image, sprite.size);
    return {rect.min * flip, rect.max * flip};
}

} // namespace

Rect Sprite::LocalRect() const {
    const Rect corners = image ? Corners(*this) : Rect();
    return {glm::min(corners.min, corners.max), glm::max(corners.min, corners.max)};
}

void Sprite::Draw(DrawList& list) {
    if (!image)
        return;
    // A fit takes precedence over `size` and `tiled`; with neither side of `size` set, `tiled` has
    // no effect.
    if (IsFitted(*this) || size == Vec2())
        list.AddPicture(*image, Corners(*this));
    else if (tiled)
        list.AddTiled(*image, Corners(*this), 1 / image->PixelsPerUnit());
    else
        list.AddSliced(*image, Corners(*this), 1 / image->PixelsPerUnit());
}

void SpriteMask::Draw(DrawList& list) const {
    if (image)
        list.AddSliced(*image, Stretched(*image, size), 1 / image->PixelsPerUnit());
}

} // namespace Ruridid
