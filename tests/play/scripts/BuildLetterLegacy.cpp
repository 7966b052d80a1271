/*
 * Plays the earlier cake game: a dough and a stuffing, then the strokes of a letter, then the
 * bites. Move does nothing during speech and otherwise makes one action for the step that the
 * menus and the letter show. PlaceStroke corrects its aim during the drag, as the stroke does not
 * sit exactly under the finger.
 */
#include "kit/dragdrop/DragDrop.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "minigames/building/buildletter/legacy/LetterLegacy.h"
#include "minigames/building/buildletter/legacy/PartMenu.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::BuildLetter;

/// Drags a stroke onto its outline, as a child does: watching the stroke, not the finger, which it lags a little.
void PlaceStroke(Player& player, const SceneObject& stroke, const SceneObject& outline) {
    const Vec2 press = player.WaitToReach(stroke);
    // The finger may land off the stroke's centre. Keeping that offset aims the centre, not the
    // fingertip, at the outline.
    const Vec2 grip = press - Player::ScreenPoint(stroke);
    player.Press(press);
    Vec2 finger = Player::ScreenPoint(outline) + grip;
    player.MoveTo(finger, 0.4f);
    const auto wanted = [&] { return Player::ScreenPoint(stroke.Get<DragDropPosition>().GetPosition()); };
    // If the outline is at x 500 and the stroke is heading for 490, the finger moves 10 further
    // right to make up the difference.
    finger += Player::ScreenPoint(outline) - wanted();
    player.MoveTo(finger, 0.1f);
    player.Release();
}

/// Taps a dough or a stuffing, drags the awaited stroke onto its outline, or bites: whatever the game waits for.
void Move(Player& player, Game& game) {
    if (player.IsSpeaking())
        return;
    const auto& menu = player.The<PartMenu>();
    for (const auto& slot : menu.CakeParts()) {
        if (!slot->View() || !player.CanTap(slot->Object()))
            continue;
        game.Shot(menu.DoughIndex() < 0 ? "doughs" : "stuffings");
        // Reaching one slot shows that the menu is open, but the seed picks the part: seed 5 of 4
        // gives index 1. Tap then waits until that part can be reached.
        player.Tap(menu.CakeParts()[player.Seed() % menu.CakeParts().size()]->Object());
        if (player.Slips())
            player.TapAt(Player::ScreenPoint(slot->Object()));
        player.Wait(0.5f);
        return;
    }

    const LetterLegacy* letter = player.The<LetterMenu>().GetLetter();
    // IsBuilt is tested before PartIndex is used, so a finished letter is never asked for its
    // awaited stroke.
    if (letter && !letter->IsBuilt() && letter->Parts().front().dragDrop->IsEnabled()) {
        const LetterPart& awaited = letter->Parts()[size_t(letter->PartIndex())];
        // The stroke must be within reach and its outline showing, or there is nowhere to drag it
        // yet.
        if (!player.CanTap(awaited.dragDrop->Object()) || !awaited.dottedPart->IsActiveInHierarchy())
            return;
        game.Shot("strokes");
        if (game.ShouldErr())
            return player.DragTo(awaited.dragDrop->Object(), Player::ScreenPoint(Vec3(0.5f, 3, 0)));
        PlaceStroke(player, awaited.dragDrop->Object(), *awaited.dottedPart);
        // The letter gets a moment to take the stroke in before it is asked whether it is
        // complete.
        player.Wait(0.3f);
        if (letter->IsBuilt())
            game.Shot("letter", 1);
        return;
    }

    // An unfinished letter whose strokes cannot be dragged yet also gets here, and must not be
    // bitten.
    if (!letter || !letter->IsBuilt())
        return;
    for (const Bite* bite : player.All<Bite>()) {
        if (!bite->Wrapper().IsActiveAndEnabled() || !player.CanTap(bite->Object()))
            continue;
        game.Shot("bites");
        player.Tap(bite->Object());
        return;
    }
}

void PlayBuildLetterLegacy(Player& player) {
    PlayMinigame(player, {.scene = "build-letter-legacy", .move = Move});
}

const Listed kBuildLetterLegacy("build-letter-legacy", PlayBuildLetterLegacy);

} // namespace

} // namespace Ruridid::Play
