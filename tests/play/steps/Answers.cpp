/*
 * Makes one drag in an answers game from the slots that are still incomplete. The board must be
 * ready both before and after a half-second wait; then the order of a shuffled copy of the slots
 * decides which answer slips, goes right or goes wrong.
 */
#include "play/steps/Answers.h"

#include "minigames/framework/answers/AnswersDragDropController.h"

namespace Ruridid::Play {

void DragAnswer(Player& player, Game& game, const SceneObject& target) {
    const auto& board = player.The<AnswersDragDropController>();
    const auto isReady = [&] {
        const AnswerSlots& slots = board.IncompleteSlots();
        return !slots.empty() && std::ranges::all_of(slots, [&](const Ref<AnswerDragDropSlot>& slot) {
            const SceneObject& item = slot->GetItem().Object();
            return item.Get<DragDrop>().IsEnabled() && player.CanTap(item);
        });
    };
    if (!isReady())
        return;
    player.Wait(0.5f);
    if (!isReady() || (game.successes == 0 && player.IsSpeaking()))
        return;
    game.Shot("task");

    AnswerSlots slots = board.IncompleteSlots();
    player.Dice().Shuffle(slots);
    // The readiness check has found at least one slot, which front() relies on.
    if (player.Slips(0.2f)) {
        const SceneObject& item = slots.front()->GetItem().Object();
        player.DragTo(item, Player::ScreenPoint(item.Position() + Vec3(0.6f, 0.2f, 0)));
        return;
    }
    const bool isRight = !game.ShouldErr();
    // With isRight false this finds the first slot whose answer is wrong.
    const auto chosen = std::ranges::find(slots, isRight, [](const auto& slot) { return slot->IsCorrect(); });
    if (chosen != slots.end())
        player.Drag((*chosen)->GetItem().Object(), target);
}

} // namespace Ruridid::Play
