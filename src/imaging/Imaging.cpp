/*
 * Hands the imaging module's types to the registry that the caller passes, and keeps no state of
 * its own. The types go in by name as template arguments, so each one's declaration has to reach
 * this place through the includes above. The header only forward-declares `Registry`, which lets
 * callers ask for the registration without including any of the imaging types themselves. Nothing
 * here runs by itself: the types are added when `RegisterImaging` is called.
 */
#include "imaging/Imaging.h"

#include "imaging/records/TovuColoringImport.h"
#include "imaging/sprites/Alignment.h"
#include "imaging/sprites/BackgroundScroll.h"
#include "imaging/sprites/ColoringTextsEditing.h"
#include "imaging/sprites/JpgImages.h"
#include "imaging/sprites/MaterialHelpers.h"
#include "imaging/sprites/PictureEdge.h"
#include "imaging/sprites/SpriteScroll.h"

namespace Ruridid {

void RegisterImaging(Registry& registry) {
    registry.Add<TovuUIJpgImage, TovuUIJpgImageOptions, TovuSpriteJpg, TovuSpriteAdditionalJpgTexture>();
    registry.Add<SpriteUVOffset, SpriteUVScroll, SpriteUVScrollX, BackgroundHorizontalScroll, BackgroundScroll,
                 PictureEdge>();
    registry.Add<AlignToCamera, DistributeChilds, SpawnChilds, NoiseFlipXModule, NoiseOffsetModule, NoiseScaleModule,
                 SpriteNoiseColorModule>();
    registry.Add<TovuMaterialsColor, TovuSpriteMaterialCenter, TovuSpriteMaterialTextureTransform, VignetingSprite,
                 GrassSpritesPackH, TovuFur, RenderersGroup, SpritesBlendGroup>();
    registry.Add<RLESprite, ColoringTextEditing, ColoringTextsEditing, TovuColoringRLEConfig,
                 TovuColoringImportRLEPipeline, TovuColoringImporterRLE, RLEConfig, Outliner>();
    registry.Add<TovuSdfSpriteConfig, TovuSdfFolderConfig, TovuSdfSolidAlpha, TovuFillTransparentColor,
                 TovuAntiAliasingTransparentColor, TovuSdfExpand, TovuSdfConfig, TovuSdfCreationConfig>();
    registry
        .Add<TovuColoringPalette, TovuColoringAreasConfig, TovuColoringDefaultNamingRules, TovuColoringImportPipeline,
             TovuColoringAssetsConfig, TovuColoringPrefabConfig, TovuColoringNameConverter>();
}

} // namespace Ruridid
