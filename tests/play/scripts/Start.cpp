/*
 * Plays the opening of the app from a launch: the greeting is heard, the loading screen follows
 * and the map appears, where time must be back at its normal scale of 1.
 */
#include "play/driver/Player.h"

namespace Ruridid::Play {
namespace {

void PlayStart(Player& player) {
    player.Launch();
    player.WaitUntil("the greeting", [&] { return player.IsSpeaking(); }, 2);
    if (player.IsClumsy())
        player.Monkey(2);
    else
        player.Wait(2);
    player.Shot("greeting");

    player.WaitUntil("the loading screen", [&] { return player.IsSwitching(); }, 5);
    player.Wait(0.7f);
    player.Shot("loading");
    player.WaitForScene("game-map");
    player.Expect(Time::Scale() == 1, "time to run again");
    player.Wait(1);
    player.Shot("map");
}

const Listed kStart("start", PlayStart);

} // namespace
} // namespace Ruridid::Play
