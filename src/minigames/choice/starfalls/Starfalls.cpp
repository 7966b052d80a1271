/*
 * Adds the thread and yarn components to the registry passed in.
 */
#include "minigames/choice/starfalls/Starfalls.h"

#include "minigames/choice/starfalls/StarfallsAnimators.h"

namespace Ruridid {

void RegisterStarfalls(Registry& registry) {
    using namespace Minigames::Starfalls;
    registry.Add<ThreadAnimator, YarnTween, YarnView>();
}

} // namespace Ruridid
