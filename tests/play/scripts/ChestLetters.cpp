#include "minigames/dragreading/chestletters/Locks.h"
#include "play/steps/Answers.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::ChestLetters;

void Move(Player& player, Game& game) {
    // The next lock takes keys before the loupe has reached it.
    if (const Lock* lock = player.The<LocksController>().CurrentLock())
        DragAnswer(player, game, lock->Object());
}

void PlayChestLetters(Player& player) {
    PlayMinigame(player, {.scene = "chest-letters", .move = Move});
}

const Listed kChestLetters("chest-letters", PlayChestLetters);

} // namespace

} // namespace Ruridid::Play
