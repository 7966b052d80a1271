#include "imaging/Imaging.h"

#include "imaging/sprites/BackgroundScroll.h"
#include "imaging/sprites/JpgImages.h"
#include "imaging/sprites/SpriteScroll.h"

namespace Ruridid {

void RegisterImaging(Registry& registry) {
    registry.Add<TovuUIJpgImage, TovuUIJpgImageOptions, TovuSpriteJpg, TovuSpriteAdditionalJpgTexture>();
    registry.Add<SpriteUVOffset, SpriteUVScroll, SpriteUVScrollX, BackgroundHorizontalScroll, BackgroundScroll>();
}

} // namespace Ruridid
