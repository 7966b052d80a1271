/*
 * Plays the "milkshake" scene by reacting to whatever is in front. The cocktail dialog comes
 * first, then the word show, and only with both closed is an answer dragged to the mixer.
 */
#include "minigames/dragreading/milkshake/Customers.h"
#include "minigames/dragreading/milkshake/WordShow.h"
#include "play/steps/Answers.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Milkshake;

void Move(Player& player, Game& game) {
    const auto& cocktails = player.The<CocktailChooseDialog>();
    if (cocktails.IsShowing()) {
        // The picture shows the three glasses before one is chosen and the others shrink away.
        game.Shot("cocktail", 0.5f);
        player.Wait(0.6f);
        const auto& views = cocktails.Cocktails();
        const auto& view = views[size_t(player.Dice().Range(0, int(views.size())))];
        // A glass that is not interactable is left alone; the next call rolls the dice again.
        if (view->GetButton().interactable)
            player.TryTap(view->Object());
        return;
    }
    if (player.The<WordShowDialog>().IsShowing()) {
        game.Shot("word", 1.5f);
        return;
    }
    DragAnswer(player, game, player.Object("Bar/Mixer"));
}

void PlayMilkshake(Player& player) {
    PlayMinigame(player, {.scene = "milkshake", .move = Move});
}

const Listed kMilkshake("milkshake", PlayMilkshake);

} // namespace

} // namespace Ruridid::Play
