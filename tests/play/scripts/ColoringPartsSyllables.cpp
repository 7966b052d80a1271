/*
 * Plays the coloring-parts-syllables scene as a minigame, with the shared ColoringPartsMove making
 * the moves.
 */
#include "play/steps/Coloring.h"

namespace Ruridid::Play {

namespace {

void PlayColoringPartsSyllables(Player& player) {
    PlayMinigame(player, {.scene = "coloring-parts-syllables", .move = ColoringPartsMove});
}

const Listed kColoringPartsSyllables("coloring-parts-syllables", PlayColoringPartsSyllables);

} // namespace

} // namespace Ruridid::Play
