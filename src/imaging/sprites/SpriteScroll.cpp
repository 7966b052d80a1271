/*
 * Moves a picture by handing its material an offset as a fraction of the picture's size.
 */
#include "imaging/sprites/SpriteScroll.h"

#include "engine/scene/App.h"

namespace Ruridid {

Vec2 SpriteUVShift::Shift(Vec2 worldOffset) {
    if (!_sprite->image)
        return worldOffset;
    const Vec2 size = _sprite->image->Size();
    // In a picture 4 wide, 9.5 wraps to 1.5 and is sent as 0.375; -5 wraps to -1.
    worldOffset = {std::fmod(worldOffset.x, size.x), std::fmod(worldOffset.y, size.y)};
    _sprite->OwnMaterial().SetVector(_offsetProperty, {worldOffset / size, 0, 0});
    return worldOffset;
}

void SpriteUVScroll::UpdateScroll() {
    _worldOffset = Shift(_worldOffset + _worldVelocity * Time::Delta());
}

void SpriteUVScrollX::UpdateScroll() {
    _worldOffset = Shift({_worldOffset + _worldVelocity * Time::Delta(), 0}).x;
}

} // namespace Ruridid
