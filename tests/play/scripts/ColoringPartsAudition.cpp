/*
 * Plays the coloring-parts-audition scene as a minigame, using ColoringPartsMove in place of the
 * plain coloring move.
 */
#include "play/steps/Coloring.h"

namespace Ruridid::Play {

namespace {

void PlayColoringPartsAudition(Player& player) {
    PlayMinigame(player, {.scene = "coloring-parts-audition", .move = ColoringPartsMove});
}

const Listed kColoringPartsAudition("coloring-parts-audition", PlayColoringPartsAudition);

} // namespace

} // namespace Ruridid::Play
