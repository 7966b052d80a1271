/*
 * Plays the puzzle-letter minigame by handing Move to PlayMinigame. Each move lists the round's
 * items afresh, takes the first loose one and drags it to its place, or elsewhere when the player
 * slips or should err. The rounds go through the jigsaws piece by piece, and the round after them
 * puts whole letters into a word.
 */
#include "kit/puzzle/Puzzle.h"
#include "minigames/choice/puzzleletter/PuzzleSolidLetterController.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using Minigames::PuzzleLetter::PuzzleSolidLetterController;

/// A piece or a whole letter. Those of one kind may take each other's places.
struct Item {
    const SceneObject *object, *place;
    std::string kind;
};

std::vector<Item> ItemsOfRound(const Player& player, const Game& game) {
    std::vector<Item> items;
    const auto jigsaws = player.All<PuzzleView>();
    // With three jigsaws, rounds 0 to 2 take the pieces of their own view and round 3 takes the
    // letters. A negative index gives no items, and Move then does nothing.
    if (game.roundIndex == std::ssize(jigsaws)) {
        for (const auto* letter : player.All<PuzzleSolidLetterController>())
            items.push_back({&letter->Object(), &letter->correctReceiver->Object(), letter->GetLetter()});
    } else if (game.roundIndex >= 0) {
        for (const auto& piece : jigsaws[game.roundIndex]->GetPresenter().model.PuzzleParts()) {
            const SceneObject& item = piece->DragDropPoint();
            items.push_back(
                {&item, &item.Get<DragDropCorrectReceiver>().CorrectReceiver()->Object(), piece->Object().Name()});
        }
    }
    return items;
}

// Dragging is switched off once the right place has accepted the item, so this tells what is still
// to be done.
bool IsLoose(const Item& item) {
    return item.object->Get<DragDrop>().IsEnabled();
}

void Move(Player& player, Game& game) {
    const std::vector<Item> items = ItemsOfRound(player, game);
    const auto item = std::ranges::find_if(items, IsLoose);
    if (item == items.end() || !player.CanTap(*item->object))
        return;
    const bool isWord = game.roundIndex + 1 == game.roundsCount;
    if (!player.Slips())
        player.WaitForSilence();
    game.Shot(isWord ? "letters" : "pieces");

    if (player.Slips(0.2f))
        return player.DragTo(*item->object, Player::ScreenPoint(Vec3(7.5f, -4.5f, 0)));
    // The place must belong to another kind, since one of the same kind would be a right answer.
    // The round needs two kinds for this.
    if (game.ShouldErr())
        return player.Drag(*item->object, *std::ranges::find_if(items, [&](const Item& each) {
                                               return each.kind != item->kind;
                                           })->place);
    player.Drag(*item->object, *item->place);
    player.Expect(!IsLoose(*item), "the right place to accept it");
    // The list is from before the drag, but IsLoose reads the present state, so the letter just
    // placed counts as done.
    if (isWord && std::ranges::none_of(items, IsLoose))
        game.Shot("word", 2.2f);
}

void PlayPuzzleLetter(Player& player) {
    PlayMinigame(player, {.scene = "puzzle-letter", .move = Move});
}

const Listed kPuzzleLetter("puzzle-letter", PlayPuzzleLetter);

} // namespace

} // namespace Ruridid::Play
