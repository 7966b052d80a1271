/*
 * Plays the cake game by looking for what is enabled now: cake parts first, then a letter slot,
 * then bites. Move takes the first of these it finds, makes one action and returns, so the order
 * of the three blocks matters. Nothing is remembered between calls; the scene itself tells how far
 * the game has come.
 */
#include "engine/physics/Collider.h"
#include "kit/dragdrop/DragDrop.h"
#include "minigames/building/buildletter/BitePhase.h"
#include "minigames/building/buildletter/CakePhase.h"
#include "minigames/building/buildletter/LetterPhase.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::BuildLetter;

bool Enabled(const Component& component) {
    return component.IsActiveAndEnabled();
}

/// Picks a cake part, puts the awaited stroke into its slot, or bites the cake: whatever the game waits for.
void Move(Player& player, Game& game) {
    // The loop only finds out whether some part can be picked; the seed decides which one is
    // tapped.
    for (const CakePartView* item : player.All<CakePartView>()) {
        if (!Enabled(item->Object().Get<BuildLetterClickHandler>()) || !player.CanTap(item->Object()))
            continue;
        player.WaitForSilence();
        game.Shot(game.roundIndex == 0 ? "bases" : "creams");
        // The list is fetched again because frames passed during the wait. The same seed picks the
        // same index: seed 7 with 3 parts gives 1.
        const auto items = player.All<CakePartView>();
        player.Tap(items[player.Seed() % items.size()]->Object());
        if (player.Slips())
            player.TapAt(Player::ScreenPoint(items.front()->Object()));
        return;
    }

    const auto& phase = player.The<LetterPhaseController>();
    // Either may be null while no letter is laid out, and then the bites are tried.
    if (phase.GetSlots() && phase.GetParts()) {
        for (const auto& slot : phase.GetSlots()->Slots()) {
            if (!Enabled(slot->GetCollider()))
                continue;
            const auto& parts = phase.GetParts()->ActiveParts();
            const auto piece = std::ranges::find_if(parts, [&](const auto& part) {
                // The word template is required here, since the type of part depends on the
                // lambda's auto parameter.
                return part->Id() == slot->Id() && Enabled(part->Object().template Get<DragDrop>());
            });
            // The slot is open but its stroke cannot be taken yet, so the move is left to a later
            // call.
            if (piece == parts.end() || !player.CanTap((*piece)->Object()))
                return;
            game.Shot("pieces");
            if (player.Slips(0.3f))
                return player.DragTo((*piece)->Object(), Player::ScreenPoint(Vec3(0.5f, 3, 0)));
            const auto other = std::ranges::find_if(parts, [&](const auto& part) { return part->Id() != slot->Id(); });
            // The slip is rolled first, so a clumsy player's dice advance even when no part with
            // another id exists.
            if (player.Slips(0.3f) && other != parts.end())
                return player.Drag((*other)->Object(), slot->Object());
            player.Drag((*piece)->Object(), slot->Object());
            if (parts.size() == 1)
                game.Shot("letter", 1);
            return;
        }
    }

    for (const BiteView* bite : player.All<BiteView>()) {
        if (!Enabled(bite->ClickHandler()) || !player.CanTap(bite->Object()))
            continue;
        game.Shot("bites");
        player.Tap(bite->Object());
        if (player.Slips())
            player.TapAt(Player::ScreenPoint(bite->Object()));
        return;
    }
}

void PlayBuildLetter(Player& player) {
    PlayMinigame(player, {.scene = "build-letter", .move = Move, .mistakesCost = false});
}

const Listed kBuildLetter("build-letter", PlayBuildLetter);

} // namespace

} // namespace Ruridid::Play
