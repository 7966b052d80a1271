/*
 * Plays the stars minigame by handing its scene name and Move to PlayMinigame. Move takes its
 * pictures, then lets Tap wait for a star that Resting accepts and tap it.
 */
#include "engine/animation/Animator.h"
#include "minigames/choice/stars/Star.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Stars;

/// A resting star of that kind, which no other star is about to cross.
const Star* Resting(const Player& player, bool correct) {
    const auto stars = player.All<Star>();
    for (const Star* star : stars) {
        const std::string& state = star->Object().FindDescendant("Dance")->Get<Animator>().GetCurrentStateName();
        const auto isNear = [&](const Star* other) {
            return other != star && glm::distance(other->Object().Position(), star->Object().Position()) < 2;
        };
        // The other star counts whatever its own kind or state. Two stars 1.5 apart rule each
        // other out, while a distance of exactly 2 is enough.
        if (star->IsCorrect() == correct && (state == "Sway" || state == "Breathe") &&
            std::ranges::none_of(stars, isNear))
            return star;
    }
    return nullptr;
}

void Tap(Player& player, bool correct) {
    if (!player.WaitAtMost(8, [&] { return Resting(player, correct) != nullptr; }))
        return;
    // The point is worked out once, so a slip's second tap lands on the same spot even if the star
    // has begun to move.
    const Vec2 point = Player::ScreenPoint(Resting(player, correct)->Object());
    player.TapAt(point);
    if (correct && player.Slips())
        player.TapAt(point);
    player.Wait(1.2f);
}

// While roundIndex is below 0, ShouldErr is not asked and a correct star is tapped.
void Move(Player& player, Game& game) {
    game.Shot("task", 6);
    if (player.Object("Ending").Get<Animator>().GetCurrentStateName() == "Finish")
        game.Shot("finale", 1.6f);
    // Only a clumsy player catches stars before the task has been said.
    if ((game.roundIndex >= 0 || player.IsClumsy()) && Resting(player, true))
        Tap(player, game.roundIndex < 0 || !game.ShouldErr());
}

void PlayStars(Player& player) {
    PlayMinigame(player, {.scene = "stars", .move = Move});
}

const Listed kStars("stars", PlayStars);

} // namespace

} // namespace Ruridid::Play
