/*
 * Plays the feed-shark scene by dragging answers onto the shark, with the choice of answer left to
 * DragAnswer.
 */
#include "play/steps/Answers.h"

namespace Ruridid::Play {

namespace {

void Move(Player& player, Game& game) {
    DragAnswer(player, game, player.Object("Shark"));
}

void PlayFeedShark(Player& player) {
    PlayMinigame(player, {.scene = "feed-shark", .move = Move});
}

const Listed kFeedShark("feed-shark", PlayFeedShark);

} // namespace

} // namespace Ruridid::Play
