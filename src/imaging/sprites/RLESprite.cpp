/*
 * Turns a palette image's bytes into a Picture for the Sprite on the same object. LoadImage
 * releases the former picture before it reads the new bytes, so a failed read cannot leave the old
 * one showing.
 */
#include "imaging/sprites/RLESprite.h"

#include "engine/render/Sprite.h"
#include "imaging/pixels/RGBAPaletteImage.h"

namespace Ruridid {

void RLESprite::LoadImage() {
    Release();
    if (!_rleTexture)
        return;
    RGBAPaletteImage image(_rleTexture->bytes);
    if (_replaceWhiteColor)
        image.ReplacePalette({255, 255, 255, 255});
    _sprite = std::make_shared<Picture>(image.ToTexture(), std::nullopt, Vec2(0.5f), image.PixelsPerUnit());
    Object().Get<Sprite>().image = _sprite;
}

void RLESprite::SetRLETexture(std::shared_ptr<BytesAsset> rleTexture) {
    _rleTexture = std::move(rleTexture);
    LoadImage();
}

void RLESprite::ClearImage() {
    Release();
    ClearSprite();
}

void RLESprite::ClearSprite() {
    Object().Get<Sprite>().image = nullptr;
}

void RLESprite::Release() {
    // An image that other code has since put on the Sprite is left there.
    if (Sprite* renderer = Object().Find<Sprite>(); renderer && renderer->image == _sprite)
        renderer->image = nullptr;
    _sprite = nullptr;
}

} // namespace Ruridid
