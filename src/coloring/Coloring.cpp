/*
 * Hands the colouring games' types to the registry in a single call, drawing together the headers
 * that declare them.
 */
#include "coloring/Coloring.h"

#include "coloring/indexed/TovuColoring.h"
#include "coloring/palette/PaletteView.h"
#include "coloring/pictures/ColoringImport.h"
#include "coloring/scenarios/ColoringPartsScenarios.h"
#include "coloring/scenarios/ColoringRLEScenarios.h"
#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "imaging/sprites/JpgImages.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"
#include "shell/ui/ScrollRect2D.h"

namespace Ruridid {

void RegisterColoring(Registry& registry) {
    using namespace Coloring;
    // Coloring::Picture is written out in full because the using directive makes two classes
    // called Picture visible here, this one and the engine's Ruridid::Picture, and the bare name
    // would be ambiguous. TovuSImpleColoringArea and Palette are not in the list: areas are plain
    // values held inside TovuColoring, and a Palette is built in code by
    // TovuColoring::CreatePalette.
    registry.Add<ColoringAreasSprite, ColoringHighlightSprite, ColoringText, ColoringTexts, ColoringRuntimeAreasService,
                 PictureRLEController, ColorButtonAnimator, ColorButton, ColorButtonFactory, ColorButtonSingleLayout,
                 ColorButtonMultiLayout, PaletteView, PalettePagedView, PaletteActiveColorView, ColoringPicturesOrder,
                 ColoringPictureIndexConfig, ColoringPageTransitionAnimator, ColoringRLEScenario,
                 ColoringSyllablesRLEScenario, ColoringAuditionRLEScenario, PainterReactions, TovuColoring,
                 TovuColoringSprite, PicturePartStateAnimator, PicturePartAnimator, ColoringParticlesFx, PicturePart,
                 PictureCompleteAnimator, PictureAnimator, Coloring::Picture, PictureController, ColoringImportPartData,
                 ColoringImportDecorData, ColoringImportData, AtlasPiece, PictureImporter, PicturePartImporter,
                 TovuColoringTransliterationNamingRules, ColoringPictureFactory, ColoringTransitionAnimator,
                 ColoringAudio, ColoringLettersScenario, ColoringSyllablesScenario, ColoringAuditionScenario>();
}

} // namespace Ruridid
