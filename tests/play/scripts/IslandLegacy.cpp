/*
 * Plays the "island-legacy" scene through PlayMinigame, each move passing Island/Target to
 * DragWordCard, with mistakesCost switched off.
 */
#include "play/steps/DragWord.h"

namespace Ruridid::Play {

namespace {

void PlayIslandLegacy(Player& player) {
    PlayMinigame(
        player, {.scene = "island-legacy",
                 .move = [](Player& player, Game& game) { DragWordCard(player, game, player.Object("Island/Target")); },
                 .mistakesCost = false});
}

const Listed kIslandLegacy("island-legacy", PlayIslandLegacy);

} // namespace

} // namespace Ruridid::Play
