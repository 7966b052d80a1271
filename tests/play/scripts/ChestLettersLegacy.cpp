/*
 * Plays the older chest letters scene by dragging word cards to its locks, with mistakesCost
 * turned off for the whole game.
 */
#include "engine/physics/Collider.h"
#include "minigames/dragreading/chestletters/ChestsLettersScenarioLegacy.h"
#include "play/steps/DragWord.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::ChestLetters;

void Move(Player& player, Game& game) {
    // Each collider is checked when its turn comes, after any earlier drag, and one move may serve
    // several locks.
    for (const LockView* lock : player.All<LockView>())
        if (lock->collider2D->IsEnabled())
            DragWordCard(player, game, lock->Object());
}

void PlayChestLettersLegacy(Player& player) {
    PlayMinigame(player, {.scene = "chest-letters-legacy", .move = Move, .mistakesCost = false});
}

const Listed kChestLettersLegacy("chest-letters-legacy", PlayChestLettersLegacy);

} // namespace

} // namespace Ruridid::Play
