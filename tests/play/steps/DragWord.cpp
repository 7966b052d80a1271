/*
 * Makes one move with word cards: gathers those that can be taken now, shuffles them and drags the
 * first that suits a right or a wrong move. One ready card is enough, even if others aren't.
 */
#include "play/steps/DragWord.h"

#include "kit/dragdrop/DragDrop.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/dragwords/DragWordView.h"

namespace Ruridid::Play {

using namespace Minigames::ChestLetters;

void DragWordCard(Player& player, Game& game, const SceneObject& target) {
    const auto& controller = player.The<DragWordController>();
    const auto isReady = [&](const DragWordView& card) {
        // A card still growing, say at scale 0.5, is left alone.
        return card.Object().IsActiveInHierarchy() && card.GetDragDrop().IsEnabled() &&
               card.Object().LocalScale().x > 0.99f && player.CanTap(card.Object());
    };
    std::vector<Ref<DragWordView>> cards;
    for (const Ref<DragWordView>& card : controller.CurrentDragViews())
        if (card && isReady(*card))
            cards.push_back(card);
    if (cards.empty() || (game.successes == 0 && player.IsSpeaking()))
        return;
    game.Shot("task");
    player.Dice().Shuffle(cards);
    const bool right = !game.ShouldErr();
    // If all the ready cards have the letter, an erring move finds none and drags nothing.
    const auto chosen = std::ranges::find_if(
        cards, [&](const Ref<DragWordView>& card) { return controller.HasLetter(*card->GetContentUnit()) == right; });
    if (chosen != cards.end())
        player.Drag((*chosen)->Object(), target);
}

} // namespace Ruridid::Play
