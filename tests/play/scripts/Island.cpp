/*
 * Plays the "island" scene through PlayMinigame, each move handing DragAnswer the object
 * Island/Target as its goal.
 */
#include "play/steps/Answers.h"

namespace Ruridid::Play {

namespace {

void Move(Player& player, Game& game) {
    DragAnswer(player, game, player.Object("Island/Target"));
}

void PlayIsland(Player& player) {
    PlayMinigame(player, {.scene = "island", .move = Move});
}

const Listed kIsland("island", PlayIsland);

} // namespace

} // namespace Ruridid::Play
