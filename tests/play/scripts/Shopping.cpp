/*
 * Plays the shopping scene by dragging answers to the trolley, checking after each move that the
 * crossed-out lines equal the successes, so a wrong answer must cross out nothing.
 */
#include "minigames/choice/shopping/Board.h"
#include "play/steps/Answers.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Shopping;

void Move(Player& player, Game& game) {
    DragAnswer(player, game, player.Object("Trolley"));
    player.Expect(std::ranges::count_if(player.All<BoardText>(), &BoardText::IsCrossed) == game.successes,
                  "a line to be crossed out for each purchase");
}

void PlayShopping(Player& player) {
    PlayMinigame(player, {.scene = "shopping", .move = Move});
}

const Listed kShopping("shopping", PlayShopping);

} // namespace

} // namespace Ruridid::Play
