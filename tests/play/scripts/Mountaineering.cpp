/*
 * Plays the two mountaineering scenes with one Move, which acts only while the task panel is
 * waiting. It hears the task out, then taps a variant that is right or wrong as the game's
 * ShouldErr demands.
 */
#include "minigames/choice/mountaineering/MountaineeringTaskController.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Mountaineering;

void Move(Player& player, Game& game) {
    const auto& panel = player.The<MountaineeringTaskController>();
    if (!panel.IsWaiting())
        return;
    if (!player.Slips()) {
        // Silence is awaited twice because speech may resume after a short gap; the 0.6 pause lets
        // a following phrase begin.
        player.WaitForSilence();
        player.Wait(0.6f);
        player.WaitForSilence();
    }
    game.Shot("task");

    const bool right = !game.ShouldErr();
    for (const auto* variant : player.All<MountaineeringVariantController>()) {
        if (variant->IsCorrect() == right) {
            player.Tap(variant->Object());
            // A slip taps the same variant again, with TryTap as it may no longer accept taps.
            if (player.Slips())
                player.TryTap(variant->Object());
            break;
        }
    }
    // Rounds count from 0, so with five rounds this holds at index 4.
    if (right && game.roundIndex + 1 == game.roundsCount)
        game.Shot("summit", 4);
}

void PlayMountaineering(Player& player) {
    PlayMinigame(player, {.scene = "mountaineering", .move = Move});
}

void PlayWithLateHint(Player& player) {
    PlayMinigame(player, {.scene = "mountaineering-late-hint", .move = Move});
}

const Listed kMountaineering("mountaineering", PlayMountaineering);
const Listed kLateHint("mountaineering-late-hint", PlayWithLateHint);

} // namespace

} // namespace Ruridid::Play
