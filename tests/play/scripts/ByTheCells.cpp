/*
 * Plays the by-the-cells scene by dragging the hero one cell a move. PlayMinigame is given Move,
 * which asks the game whether this step should be a mistake and picks the target cell accordingly.
 */
#include "kit/dragdrop/DragDrop.h"
#include "minigames/dragreading/bythecells/Board.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::ByTheCells;

void Move(Player& player, Game& game) {
    const PlayerCell& hero = player.The<PlayerCell>();
    const Cell* next = hero.NextCell();
    // Speech holds the hero back only until the first success; later steps may be taken during it.
    if (!next || !hero.GetDragDrop().IsEnabled() || !player.CanTap(hero.Object()) ||
        (game.successes == 0 && player.IsSpeaking()))
        return;
    game.Shot("task");
    if (!game.ShouldErr()) {
        player.Drag(hero.Object(), next->Object());
        return;
    }
    // A wrong step: any word cell but the next one, and none that the hero has passed.
    const auto& board = player.The<BoardView>();
    for (const Ref<Cell>& cell : board.wrongSells())
        if (player.CanTap(cell->Object())) {
            player.Drag(hero.Object(), cell->Object());
            return;
        }
}

void PlayByTheCells(Player& player) {
    PlayMinigame(player, {.scene = "by-the-cells", .move = Move});
}

const Listed kByTheCells("by-the-cells", PlayByTheCells);

} // namespace

} // namespace Ruridid::Play
