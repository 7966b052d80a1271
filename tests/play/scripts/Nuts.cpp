/*
 * Plays both nuts scenes by dragging nuts into the basket. Move waits until the whole board is
 * ready and then chooses right or wrong nuts through DropNut. The syllables scene runs the same
 * Move after checking the round counter on its folding panel.
 */
#include "engine/text/Text.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

/// False when no such nut can be taken this moment.
bool DropNut(Player& player, bool right) {
    // The slots are walked in a separate list, since the drags below can change the board's own.
    for (const auto& slot : AnswerSlots(player.The<AnswersDragDropController>().IncompleteSlots())) {
        if (slot->IsCorrect() == right && player.CanTap(slot->GetItem().Object())) {
            // A slip first drops the nut away from the basket and then drags it properly.
            if (player.Slips(0.2f))
                player.DragTo(slot->GetItem().Object(), Player::ScreenPoint(Vec3(-6, -1, 0)));
            player.Drag(slot->GetItem().Object(), player.Object("Basket"));
            return true;
        }
    }
    return false;
}

void Move(Player& player, Game& game) {
    const auto& board = player.The<AnswersDragDropController>();
    const auto isReady = [&](const auto& slot) { return player.CanTap(slot->GetItem().Object()); };
    // One nut that cannot be taken puts the whole move off, so a move never starts on a half-ready
    // board.
    if (board.IncompleteSlots().empty() || !std::ranges::all_of(board.IncompleteSlots(), isReady))
        return;
    if (!player.Slips())
        player.WaitForSilence();
    game.Shot("task");
    player.Step();

    if (!game.ShouldErr()) {
        DropNut(player, true);
    } else if (game.mistakes > 0) {
        // Only the first mistake gets the long treatment below; later ones drop a single wrong
        // nut.
        DropNut(player, false);
    } else {
        // Drops up to three wrong nuts in a row and stops early when DropNut finds none to take.
        for (int i = 0; i < 3 && DropNut(player, false); ++i)
            player.Wait(0.5f);
        game.Shot("cracking", 1.6f);
    }
}

void PlayNuts(Player& player) {
    PlayMinigame(player, {.scene = "nuts", .move = Move});
}

/// Reads the round's number off its folding panel before each move.
void MoveAndCount(Player& player, Game& game) {
    // The order matters: Unfold is tapped only during a running round. Round index 0 of 5 must
    // then read "1/5".
    if (game.roundIndex >= 0 && !game.IsOver() && player.TryTap(player.Object("Unfold"))) {
        game.Shot("count", 0.5f);
        player.Wait(0.6f);
        const std::string round = Format("{0}/{1}", game.roundIndex + 1, game.roundsCount);
        player.Expect(player.Object("Rounds/Count").Get<Text>().GetText() == round, "the panel to read " + round);
        // Fold can be tapped only on an open panel; the game may also have ended during the wait,
        // which is accepted.
        player.Expect(player.TryTap(player.Object("Fold")) || game.IsOver(), "the panel to be open");
    }
    Move(player, game);
}

void PlayNutsSyllables(Player& player) {
    PlayMinigame(player, {.scene = "nuts-syllables", .move = MoveAndCount});
}

const Listed kNuts("nuts", PlayNuts);
const Listed kNutsSyllables("nuts-syllables", PlayNutsSyllables);

} // namespace

} // namespace Ruridid::Play
