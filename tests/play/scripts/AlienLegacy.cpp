/*
 * Drags candies to their places in the earlier alien game, one per call of Move. Free candies are
 * sorted into those with a place and those without, then one of the first kind is picked by the
 * player's dice. A clumsy player sometimes drags one without a place instead.
 */
#include "minigames/building/alien/AlienLegacy.h"
#include "data/content/ContentUnit.h"
#include "engine/physics/Collider.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/framework/dragwords/DragWordView.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Alien;

/// A candy that can be taken now.
bool IsFree(Player& player, const DragGroupController& candies, const DragWordView& card) {
    // The scale test leaves out candies still growing or shrinking: one at 0.5 is active but not
    // yet free.
    return card.Object().IsActiveInHierarchy() && card.GetCollider().IsEnabled() && !candies.IsPlaced(card) &&
           card.Object().LocalScale().x > 0.99f && player.CanTap(card.Object());
}

void Move(Player& player, Game& game) {
    // Checked on each move, so an event sent after an earlier drag is noticed at the next one.
    player.Expect(game.roundIndex == -1 && game.successes + game.mistakes == 0,
                  "the earlier alien to send no game events");
    const auto& candies = player.The<DragGroupController>();
    std::vector<const DragWordView*> right, wrong;
    for (const Ref<DragWordView>& card : candies.dragWordViews) {
        if (!card || !IsFree(player, candies, *card))
            continue;
        // A candy with no receiver component, or with one that names no place, counts as wrong.
        const DragDropCorrectReceiver* correct = card->GetDragDropCorrectReceiver();
        (correct && correct->CorrectReceiver() ? right : wrong).push_back(card.Get());
    }
    if (right.empty())
        return;
    game.Shot("task");
    // The index relies on Range leaving out its upper end: three candies give 0, 1 or 2.
    const DragWordView& card = *right[size_t(player.Dice().Range(0, int(right.size())))];
    const SceneObject& place = card.GetDragDropCorrectReceiver()->CorrectReceiver()->Object();
    if (!wrong.empty() && player.Slips(0.3f)) {
        // A letter of no place is refused, and goes back to its pad.
        player.Drag(wrong.front()->Object(), place);
        game.Shot("mistake", 0.2f);
        return;
    }
    player.Drag(card.Object(), place);
    game.Progressed();
    // Candies without a place may remain when the alien eats. The size test is needed because
    // none_of holds for an empty list.
    if (candies.dragWordViews.size() > 0 && std::ranges::none_of(candies.dragWordViews, [&](const auto& each) {
            return each && !candies.IsPlaced(*each) && each->GetDragDropCorrectReceiver()->CorrectReceiver();
        }))
        game.Shot("eating", 1.3f);
    else
        game.Shot("middle", 0.3f);
}

void PlayAlienLegacy(Player& player) {
    PlayMinigame(player, {.scene = "alien-legacy", .move = Move, .carefulIsBest = false, .mistakesCost = false});
}

const Listed kAlienLegacy("alien-legacy", PlayAlienLegacy);

} // namespace

} // namespace Ruridid::Play
