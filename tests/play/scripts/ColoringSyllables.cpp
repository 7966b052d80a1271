/*
 * Plays the coloring-syllables scene as a minigame, handing the moves to the shared ColoringMove.
 */
#include "play/steps/Coloring.h"

namespace Ruridid::Play {

namespace {

void PlayColoringSyllables(Player& player) {
    PlayMinigame(player, {.scene = "coloring-syllables", .move = ColoringMove});
}

const Listed kColoringSyllables("coloring-syllables", PlayColoringSyllables);

} // namespace

} // namespace Ruridid::Play
