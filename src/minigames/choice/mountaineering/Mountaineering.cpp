/*
 * Hands the component types of the mountaineering minigame to the registry in one call, covering
 * the scenario, the answer variants, the instructor and the moving parts of the climb.
 */
#include "minigames/choice/mountaineering/Mountaineering.h"

#include "core/animation/BoolAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "minigames/choice/mountaineering/GameStateController.h"
#include "minigames/choice/mountaineering/MountaineeringInstructorController.h"
#include "minigames/choice/mountaineering/MountaineeringScenario.h"
#include "minigames/choice/mountaineering/MountaineeringTaskController.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterMountaineering(Registry& registry) {
    using namespace Minigames::Mountaineering;
    // A new component of this minigame needs its name in this list and its header among the
    // includes above.
    registry.Add<MountaineeringScenario, MountaineeringTaskController, MountaineeringVariantController,
                 MountaineeringVariantAnimator, MountaineeringInstructorController, MountaineeringInstructorAnimator,
                 GameStateController, GameStateAnimator, GameStateDebugController>();
}

} // namespace Ruridid
