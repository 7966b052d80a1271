/*
 * Tells lessons from free play and raises the shared error for a database that yields nothing, so
 * that the content classes agree on both.
 */
#include "data/queries/GameContent.h"

namespace Ruridid {

bool IsLesson(MinigameMode runMode) {
    if (runMode != MinigameMode::None && runMode != MinigameMode::Minigame && runMode != MinigameMode::Trainer)
        throw ArgumentOutOfRangeError(Format("there is no run mode {0}", runMode));
    return runMode == MinigameMode::Trainer;
}

void ThrowNoUnits(std::string_view database) {
    throw ContentError(Format("the difficulty database \"{0}\" has nothing to ask in this game", database));
}

} // namespace Ruridid
