/*
 * Plays the "placeholder" scene: it gives speech up to 2 to start, hears it out if it does, and
 * then tries the Finish button.
 */
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

void Move(Player& player, Game&) {
    if (player.WaitAtMost(2, [&] { return player.IsSpeaking(); }))
        player.WaitForSilence();
    player.TryTap(player.Object("Finish"));
}

void PlayPlaceholder(Player& player) {
    PlayMinigame(player, {.scene = "placeholder", .move = Move, .catalogueScene = "transportation"});
}

const Listed kPlaceholder("placeholder", PlayPlaceholder);

} // namespace

} // namespace Ruridid::Play
