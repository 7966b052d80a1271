/*
 * Steers the wardrobe by taps, and reads the menu and the skins to learn when to stop. Settle
 * comes before a slot's place is read, since the row may still be moving. TurnTo brings a slot to
 * the active place, TapSlot and the tutorial build on it, and Wear judges the outcome by the
 * current skin.
 */
#include "play/steps/Wardrobe.h"

#include "kit/TapRelay.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "minigames/framework/hints/VirtualFingerController.h"

namespace Ruridid::Play::Wardrobe {

HeroSkins& Skins(const Player& player) {
    return player.Service<HeroSkins>();
}

WardrobeSlot& Slot(const Player& player, const std::string& id) {
    return player.The<WardrobeMenu>().GetSlotWithId(id);
}

bool IsExplaining(const Player& player) {
    return player.The<UIGameFlowHintDialog>().IsShowing();
}

void Settle(Player& player) {
    player.WaitUntil("the wardrobe to settle", [&] {
        // The condition acts as well as asks: each poll tries to close an open explanation, as the
        // wait can't end while one shows.
        if (IsExplaining(player))
            player.TryTap(player.Object("FlowHint/Ok"));
        return player.Object("RightArrow").Get<PointerHandler>().IsEnabled() && !IsExplaining(player);
    });
    player.Wait(0.6f);
}

void TurnTo(Player& player, const std::string& id, std::string_view arrow) {
    // No count ends this loop, so the slot must be within reach of this one arrow.
    for (Settle(player); Slot(player, id).GetPositionType() != WardrobeSlotPositionType::Active; Settle(player))
        player.Tap(arrow);
}

void TapSlot(Player& player, const std::string& id) {
    TurnTo(player, id);
    player.Tap(Slot(player, id).Object());
}

void Wear(Player& player, const std::string& id) {
    // A slot already in use gets no tap, and a second tap comes only if the first did not put the
    // costume on.
    for (int taps = 0; taps < 2 && Slot(player, id).GetState() != WardrobeSlotState::Using; ++taps) {
        TapSlot(player, id);
        Settle(player);
    }
    player.Expect(Skins(player).GetCurrentSkinConfig().GetId() == id, Format("{0} to be put on", id));
}

void Leave(Player& player) {
    player.Tap("Leave");
    player.WaitForScene("game-map");
    player.Wait(1);
}

void Enter(Player& player) {
    player.Tap("WardrobeButton");
    player.WaitForScene("wardrobe");
}

void FollowTutorial(Player& player, const std::string& gift) {
    using enum WardrobeTutorialStep;
    const auto step = [&] { return Skins(player).GetWardrobeTutorialStep(); };
    for (int moves = 0; step() != Completed; ++moves) {
        player.Expect(moves < 3, "each step of the tutorial to take one tap");
        const WardrobeTutorialStep current = step();
        // TurnTo presses the arrow, the very tap that ArrowClick asks for, so it could finish that
        // step before the finger is checked.
        if (current != ArrowClick)
            TurnTo(player, gift);
        Settle(player);
        player.Expect(player.The<VirtualFingerController>().GetState() == VirtualFingerState::Touch, "the finger");
        player.Shot(Format("tutorial-{0}", int(current)));
        player.Tap(current == ArrowClick ? player.Object("RightArrow") : Slot(player, gift).Object());
        player.Wait(current == ArrowClick ? 1.2f : 0.5f);
        player.Shot(Format("tutorial-{0}-done", int(current)));
        player.WaitUntil("the tutorial's next step", [&] { return step() != current; }, 8);
    }
}

} // namespace Ruridid::Play::Wardrobe
