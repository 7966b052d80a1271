/*
 * Adds component types of the transportation minigame to the registry: its scenario, the barrels
 * and aliens with their lights, and the tree with its watering.
 */
#include "minigames/choice/transportation/Transportation.h"

#include "core/animation/TriggerAnimator.h"
#include "data/content/ContentUnit.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/choice/transportation/BarrelView.h"
#include "minigames/choice/transportation/TransportationLettersScenario.h"
#include "minigames/choice/transportation/TreeView.h"
#include "minigames/choice/transportation/TreeWateringAnimation.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/speaker/TaskView.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterTransportation(Registry& registry) {
    using namespace Minigames::Transportation;
    // LightFx is left out because its GetSprite is pure virtual, so no object of it can be made;
    // its two subclasses stand here instead.
    registry.Add<TransportationLettersScenario, BarrelView, BarrelGlowFx, AlienView, AlienLightRayFx, TreeController,
                 TreeView, TreeStage, TransportationTreeClick, TreeWateringAnimation, WateringFx>();
}

} // namespace Ruridid
