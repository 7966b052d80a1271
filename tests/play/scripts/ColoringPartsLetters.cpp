/*
 * Plays the coloring-parts-letters scene as a minigame, with its moves made by the shared
 * ColoringPartsMove.
 */
#include "play/steps/Coloring.h"

namespace Ruridid::Play {

namespace {

void PlayColoringPartsLetters(Player& player) {
    PlayMinigame(player, {.scene = "coloring-parts-letters", .move = ColoringPartsMove});
}

const Listed kColoringPartsLetters("coloring-parts-letters", PlayColoringPartsLetters);

} // namespace

} // namespace Ruridid::Play
