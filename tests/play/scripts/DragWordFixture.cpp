/*
 * Plays the word card game by dragging a right or a wrong card to the basket, one card at most for
 * each move.
 */
#include "kit/dragdrop/DragDrop.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/dragwords/DragWordView.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::ChestLetters;

void Move(Player& player, Game& game) {
    std::vector<Ref<DragWordView>> cards;
    // A card counts only when it can be dragged, can be reached and has grown to nearly full size.
    for (const auto& card : player.The<DragWordRoundController>().DragInstances())
        if (card->Object().IsActive() && card->GetDragDrop().IsEnabled() && card->Object().LocalScale().x > 0.99f &&
            player.CanTap(card->Object()))
            cards.push_back(card);
    // Speech holds back the moves only until the first success; later cards may be dragged while
    // it goes on.
    if (cards.empty() || (game.successes == 0 && player.IsSpeaking()))
        return;
    game.Shot("task");
    const bool right = !game.ShouldErr();
    const auto chosen = std::ranges::find(cards, right, &DragWordView::IsCorrect);
    // If no card of the wanted kind is ready, this move does nothing.
    if (chosen != cards.end())
        player.Drag((*chosen)->Object(), player.Object("Basket"));
}

void PlayDragWordFixture(Player& player) {
    PlayMinigame(player, {.scene = "drag-word-fixture", .move = Move});
}

const Listed kDragWordFixture("drag-word-fixture", PlayDragWordFixture);

} // namespace

} // namespace Ruridid::Play
