/*
 * Plays the transportation minigame, where the barrel matching the letter shown in the task is to
 * be tapped. Each move waits for silence first.
 */
#include "engine/text/Text.h"
#include "minigames/framework/answers/PointClickBoard.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Transportation;

void Move(Player& player, Game& game) {
    if (!player.CanTap(player.Object("Task")))
        return;
    player.Wait(0.5f);
    player.WaitForSilence();
    game.Shot("task", 0.9f);
    player.Wait(1);
    // The task may have gone during the waits above, so it is checked again before its letter is
    // read.
    if (!player.CanTap(player.Object("Task")))
        return;

    const auto& board = player.The<PointClickController>();
    const PointClickView* barrel = board.FindView(player.Object("Task/Letter").Get<Text>().text);
    if (game.ShouldErr()) {
        const PointClickViews& views = board.GetCurrentPage().GetViews();
        // With views A, B and C, an answer of A makes the mistake C, and any other answer makes it
        // A. The page needs at least two views for the two to differ.
        barrel = (views.front() == barrel ? views.back() : views.front()).Get();
    }
    player.Tap(barrel->Object());
    if (player.Slips())
        player.TapAt(Player::ScreenPoint(barrel->Object()));
}

void PlayTransportation(Player& player) {
    PlayMinigame(player, {.scene = "transportation", .move = Move});
}

const Listed kTransportation("transportation", PlayTransportation);

} // namespace

} // namespace Ruridid::Play
