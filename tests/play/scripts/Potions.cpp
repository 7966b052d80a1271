/*
 * Plays both potion rooms by matching pages or word cards to potions. Move selects a potion with a
 * tap and then drags a page onto it, with the game's events telling the runner how it went.
 * MoveLegacy finds a card and a potion by their words and has to report progress itself, because
 * the old room sends no events.
 */
#include "minigames/choice/potions/Pages.h"
#include "minigames/choice/potions/PotionSlots.h"
#include "minigames/choice/potions/PotionsScenarioLegacy.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Potions;

void Move(Player& player, Game& game) {
    const auto& potions = player.The<PotionSlotsController>().ActiveSlots();
    const AnswerSlots& pages = player.The<PotionsAnswersDragDropController>().ActiveSlots();
    const auto isReady = [&](const auto& page) { return player.CanTap(page->GetItem().Object()); };
    // With no active potion, or with a page still out of reach, the move is left to a later call.
    if (potions.empty() || !std::ranges::all_of(pages, isReady))
        return;
    if (!player.Slips())
        player.WaitForSilence();
    game.Shot("task");

    // Holds its own reference to the potion, as the active slots may change while it is tapped and
    // waited for.
    const Ref<PotionSlot> potion = potions.front();
    player.Tap(potion->Object());
    player.Wait(0.8f);
    const bool right = !game.ShouldErr();
    // A page fits when "same answer" equals right: a right move looks for the potion's own answer,
    // a wrong one for any other.
    const auto page = std::ranges::find_if(
        pages, [&](const auto& candidate) { return (candidate->GetAnswer() == potion->GetAnswer()) == right; });
    SceneObject& item = (*page)->GetItem().Object();
    // A slip lets the page go away from the potions before the real drag.
    if (player.Slips(0.2f))
        player.DragTo(item, Player::ScreenPoint(Vec3(-6, -3, 0)));
    player.Drag(item, potion->Object());
    if (right)
        game.Shot("match", 1);
}

void MoveLegacy(Player& player, Game& game) {
    // The round index of -1 and zero counts are the values of a game that has reported nothing;
    // any event would show here.
    player.Expect(game.roundIndex == -1 && game.successes + game.mistakes == 0, "the old room to send no game events");
    if (!player.The<WordsController>().IsWaiting())
        return;
    game.Shot("task");
    const bool right = !player.Slips(0.3f);
    for (const WordView* card : player.All<WordView>()) {
        for (const PotionView* potion : player.All<PotionView>()) {
            // Takes the first card that can be tapped together with a potion that fits the
            // intended result, and returns after that one drag.
            if (player.CanTap(card->Object()) && (potion->Word() == card->Word()) == right) {
                player.Drag(card->Object(), potion->Object());
                // A refused card sends no event, so the game cannot take these pictures by itself.
                game.Shot(right ? "match" : "mistake", 0.3f);
                // Only a match is reported as progress; a refused card leaves the room where it
                // was.
                if (right)
                    game.Progressed();
                return;
            }
        }
    }
}

void PlayPotions(Player& player) {
    PlayMinigame(player, {.scene = "potions", .move = Move});
}

void PlayPotionsLegacy(Player& player) {
    PlayMinigame(player,
                 {.scene = "potions-legacy", .move = MoveLegacy, .carefulIsBest = false, .mistakesCost = false});
}

const Listed kPotions("potions", PlayPotions), kPotionsLegacy("potions-legacy", PlayPotionsLegacy);

} // namespace

} // namespace Ruridid::Play
