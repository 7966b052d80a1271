/*
 * Adds the component types of the stars minigame to the registry, the scenario and hat side first
 * and the stars themselves second. StarSortIndexService is left out, being no component but a
 * plain member that StarSpawner holds by value.
 */
#include "minigames/choice/stars/Stars.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/input/Raycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawScope.h"
#include "engine/render/Particles.h"
#include "minigames/choice/stars/StarsScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterStars(Registry& registry) {
    using namespace Minigames::Stars;
    registry.Add<StarsScenario, CutScenesAnimator, StarsHintController, Hat, HatStars, HatTargetMover>();
    registry.Add<StarSpawner, StarFactory, Star, StarClick, StarPath, StarMove, StarMoveAnimator>();
}

} // namespace Ruridid
