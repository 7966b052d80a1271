/*
 * Adds the component types of the squirrels game to the registry passed in.
 */
#include "minigames/choice/squirrels/Squirrels.h"

#include "minigames/choice/squirrels/SquirrelsAnimators.h"

namespace Ruridid {

void RegisterSquirrels(Registry& registry) {
    using namespace Minigames::Squirrels;
    registry.Add<SquirrelsAnimator, SquirrelsFallingUnitSceneAnimator, SquirrelsNutAnimator, SquirrelsFinish>();
}

} // namespace Ruridid
