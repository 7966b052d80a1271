/*
 * Plays the coloring-audition scene as a minigame, with the shared ColoringMove making the moves.
 */
#include "play/steps/Coloring.h"

namespace Ruridid::Play {

namespace {

void PlayColoringAudition(Player& player) {
    PlayMinigame(player, {.scene = "coloring-audition", .move = ColoringMove});
}

const Listed kColoringAudition("coloring-audition", PlayColoringAudition);

} // namespace

} // namespace Ruridid::Play
