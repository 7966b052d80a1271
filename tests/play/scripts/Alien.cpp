/*
 * Feeds letters to their places, one drag per call of Move. The game's own controller names the
 * next correct pair, and the script acts only when both of its ends can be touched. A mistake
 * swaps in another letter for the same place.
 */
#include "data/content/ContentUnit.h"
#include "minigames/building/alien/ContentUnitSlots.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Alien;

/// A free letter that does not belong on the place, or null.
const ContentUnitDragDrop* WrongLetter(Player& player, const BuildsSyllablesByLettersDragDropController& letters,
                                       const ContentUnitReceiver& place) {
    // Asking the slot whether it accepts the place's unit, rather than whether it is the paired
    // slot, also rules out a second copy of the right letter.
    for (const auto& slot : letters.DragSlots().Slots())
        if (!slot->IsComplete() && !slot->CheckContentUnit(place.ContentUnit()) &&
            player.CanTap(slot->DragDrop().Object()))
            return &slot->DragDrop();
    return nullptr;
}

void Move(Player& player, Game& game) {
    const auto& letters = player.The<BuildsSyllablesByLettersDragDropController>();
    const std::optional<ContentUnitsPair> pair = letters.GetFirstCorrectPair();
    if (!pair || !player.CanTap(pair->dragDrop->Object()) || !player.CanTap(pair->receiver->Object()))
        return;
    game.Shot("task", 0.3f);
    if (!player.Slips())
        player.WaitForSilence();
    // The wait for silence lets frames pass, so the letter may no longer be within reach.
    if (!player.CanTap(pair->dragDrop->Object()))
        return;

    if (game.ShouldErr()) {
        // With no wrong letter free, the planned mistake is dropped and the right letter is played
        // below.
        if (const ContentUnitDragDrop* wrong = WrongLetter(player, letters, *pair->receiver)) {
            player.Drag(wrong->Object(), pair->receiver->Object());
            game.Shot("mistake", 0.2f);
            return;
        }
    }
    // This drops the letter away from its place first. The Drag that follows waits until it can be
    // reached and has stopped flying.
    if (player.Slips(0.2f))
        player.DragTo(pair->dragDrop->Object(), Player::ScreenPoint(Vec3(0, -2.2f, 0)));
    player.Drag(pair->dragDrop->Object(), pair->receiver->Object());
    if (letters.GetFirstCorrectPair() == std::nullopt)
        game.Shot("eating", 1.4f);
}

void PlayAlien(Player& player) {
    PlayMinigame(player, {.scene = "alien", .move = Move});
}

const Listed kAlien("alien", PlayAlien);

} // namespace

} // namespace Ruridid::Play
