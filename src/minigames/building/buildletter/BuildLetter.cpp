/*
 * Hands the component types of this game to the registry, grouped by the phase they serve: cake,
 * letter, letter sprites, bites with finish and clouds, and legacy. The phase headers only
 * forward-declare many types that their Ref fields name, such as TriggerAnimator and
 * ParticlesTrigger, so the includes bring in the full definitions where the templates are
 * instantiated.
 */
#include "minigames/building/buildletter/BuildLetter.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/components/ParticlesTrigger.h"
#include "data/content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/text/Text.h"
#include "kit/dragdrop/DragDropReactions.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "kit/motions/MotionEvents.h"
#include "minigames/building/buildletter/BitePhase.h"
#include "minigames/building/buildletter/BuildLetterScenario.h"
#include "minigames/building/buildletter/CakePhase.h"
#include "minigames/building/buildletter/LetterPhase.h"
#include "minigames/building/buildletter/legacy/BuildLetterFixtureScenario.h"
#include "minigames/building/buildletter/legacy/BuildLetterScenarioLegacy.h"
#include "minigames/building/buildletter/legacy/LetterLegacy.h"
#include "minigames/building/buildletter/legacy/PartMenu.h"
#include "minigames/building/buildletter/spritechange/LetterSprites.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"
#include "shell/audio/TovuAudioSource.h"

namespace Ruridid {

// The using directives stay inside the body, so the names of both namespaces don't spill into
// Ruridid. Nothing here finds types by itself: a new component has to be written into one of the
// lists.
void RegisterBuildLetter(Registry& registry) {
    using namespace Minigames::BuildLetter;
    using namespace Minigames::BuildLetter::SpriteChangeSystem;
    // BuildLetterClickHandler stands with the cake types but serves the bite spots too. The
    // structs held inside CakePartsSpriteRelationsDatabase, such as CakeToppingSprites, are not
    // listed, just the component that holds them.
    registry.Add<BuildLetterScenario, BuildLetterContent, CakePhaseController, CakePartsSpriteRelationsDatabase,
                 CakePartsPanel, CakePartsPanelRoots, CakePartFactory, CakePartView, CakePartAnimator,
                 CakePartsPanelAnimator, CakeConstruction, CakeConstructionPart, CakeConstructionTopping,
                 BuildLetterClickHandler>();
    registry
        .Add<LetterPhaseController, BuildLetterPrefabsFactory, SweetExplosionEffect, LetterSlotsPack, LetterPartSlot,
             LetterPartsPack, LetterPartView, LetterPartViewAnimator, LetterTextView, MyAddressablePrefabFactory>();
    registry.Add<LetterPartSpriteView, LetterSpriteLineSet, LetterPanelPartsSpriteStyle, LetterPrefabsDatabase>();
    // These are the six component classes of BitePhase.h.
    registry.Add<BitePhaseController, BiteView, BuildLetterFinishAnimator, BackgroundCloud, BackgroundCloudsBorder,
                 BackgroundCloudsController>();
    // The legacy scenarios are registered beside BuildLetterScenario in the same registry, so
    // their class names have to stay distinct from the current ones.
    registry.Add<BuildLetterScenarioLegacy, LetterMenu, LetterLegacy, LetterHint, LetterConfig, LetterPositions,
                 LetterSkin, LetterFoundation, LetterBuilder, CakeStuffing, CakePart, PartMenu, MouseWrapper, Bite,
                 BiteGroup, Draggable, BuildLetterFixtureScenario>();
}

} // namespace Ruridid
