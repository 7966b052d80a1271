/*
 * Plays the feed-shark-fruits scene with the same move as feed-shark: DragAnswer picks an answer
 * and the shark receives it.
 */
#include "play/steps/Answers.h"

namespace Ruridid::Play {

namespace {

void Move(Player& player, Game& game) {
    DragAnswer(player, game, player.Object("Shark"));
}

void PlayFeedSharkFruits(Player& player) {
    PlayMinigame(player, {.scene = "feed-shark-fruits", .move = Move});
}

const Listed kFeedSharkFruits("feed-shark-fruits", PlayFeedSharkFruits);

} // namespace

} // namespace Ruridid::Play
