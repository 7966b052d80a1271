/*
 * Plays the coloring-letters scene as a minigame, each move made by the shared ColoringMove.
 */
#include "play/steps/Coloring.h"

namespace Ruridid::Play {

namespace {

void PlayColoringLetters(Player& player) {
    PlayMinigame(player, {.scene = "coloring-letters", .move = ColoringMove});
}

const Listed kColoringLetters("coloring-letters", PlayColoringLetters);

} // namespace

} // namespace Ruridid::Play
