/*
 * Plays the feed-shark-legacy scene, where the shark is fed word cards, so the move goes through
 * DragWordCard and not DragAnswer.
 */
#include "play/steps/DragWord.h"

namespace Ruridid::Play {

namespace {

void PlayFeedSharkLegacy(Player& player) {
    PlayMinigame(player, {.scene = "feed-shark-legacy", .move = [](Player& player, Game& game) {
                              DragWordCard(player, game, player.Object("Shark"));
                          }});
}

const Listed kFeedSharkLegacy("feed-shark-legacy", PlayFeedSharkLegacy);

} // namespace

} // namespace Ruridid::Play
