/*
 * Plays the robot-charges scene by dragging one letter tile per call of the move. The move picks a
 * random tile among those that can be tapped, then drops it away from the slots, on a random slot,
 * or on a slot where it belongs. Shots are requested along the way for charging robots, the third
 * success and each kind of drop.
 */
#include "engine/animation/Animator.h"
#include "minigames/choice/robotcharges/ReorderLettersScenario.h"
#include "minigames/choice/robotcharges/RobotController.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::RobotCharges;

void Move(Player& player, Game& game) {
    for (const RobotView* robot : player.All<RobotView>()) {
        if (robot->Object().Get<Animator>().GetCurrentStateName() == "Charge")
            game.Shot("charge", 0.5f);
    }
    if (game.successes == 3)
        game.Shot("run", 2.7f);

    std::vector<LetterView*> loose = player.All<LetterView>();
    std::erase_if(loose, [&](const LetterView* tile) { return !player.CanTap(tile->Object()); });
    if (loose.size() < 2)
        return;
    game.Shot("task");
    player.Dice().Shuffle(loose);
    LetterView& tile = *loose.front();

    if (player.Slips(0.2f)) {
        player.DragTo(tile.Object(), Player::ScreenPoint(Vec3(0, 0, 0)));
    } else if (player.Slips(0.25f)) {
        const std::vector<LetterSlot*> slots = player.All<LetterSlot>();
        player.Drag(tile.Object(), slots[player.Dice().Range(0, int(slots.size()))]->Object());
        game.Shot("mistake", 0.2f);
    } else {
        const auto& rounds = player.The<ReorderLettersScenario>();
        // The target must accept the tile while holding a letter that doesn't fit there. With two
        // equal letters, a slot already filled by one is passed over, and the tile can't choose
        // its own slot.
        const auto displaced = std::ranges::find_if(loose, [&](const LetterView* other) {
            return rounds.Fits(tile, other->GetSlot()) && !rounds.Fits(*other, other->GetSlot());
        });
        if (displaced == loose.end())
            return;
        player.Drag(tile.Object(), (*displaced)->GetSlot().Object());
        game.Shot("placed", 0.5f);
    }
    player.Wait(0.6f);
}

void PlayRobotCharges(Player& player) {
    PlayMinigame(player, {.scene = "robot-charges", .move = Move, .mistakesCost = false});
}

const Listed kRobotCharges("robot-charges", PlayRobotCharges);

} // namespace

} // namespace Ruridid::Play
