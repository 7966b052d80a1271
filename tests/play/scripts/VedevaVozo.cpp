/*
 * Plays a minigame of two phases, and Move chooses between them by whether the runner's object is
 * active. In the runner it taps another lane when an obstacle comes close; otherwise it waits for
 * the octopus's flag and taps one word bubble.
 */
#include "core/animation/BoolAnimator.h"
#include "minigames/dragreading/vedevavozo/Bubbles.h"
#include "minigames/dragreading/vedevavozo/Runner.h"
#include "minigames/dragreading/vedevavozo/Sea.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::VedevaVozo;

/// The lanes' heights, as the scene places them.
float LaneY(const Player& player, int lane) {
    return player.The<LineController>().GetLinePosY(lane);
}

/// Steers away from the nearest obstacle ahead on the shark's lane.
void Steer(Player& player, Game& game) {
    const auto& lanes = player.The<LineController>();
    const Vec3 shark = player.Object("Shark").Position();
    for (const ObstacleController* obstacle : player.All<ObstacleController>()) {
        const Vec3 at = obstacle->Object().Position();
        // Only obstacles from the shark's own x to 7 units ahead, and within half a unit of its
        // lane's height, matter. With the shark at x = -5, one at 1 counts and one at 3 doesn't.
        if (at.x < shark.x || at.x > shark.x + 7 || std::abs(at.y - LaneY(player, lanes.LastIndex())) > 0.5f)
            continue;
        if (player.Slips(0.2f))
            return;
        // From lane 1 the obstacle's height decides: above zero gives lane 2, otherwise lane 0.
        // From either outer lane the way out is back to lane 1.
        const int lane = lanes.LastIndex() == 1 ? (at.y > 0 ? 2 : 0) : 1;
        player.TapAt(Player::ScreenPoint(Vec3(2, LaneY(player, lane), 0)));
        game.Shot("runner", 0.3f);
        game.Progressed();
        return;
    }
}

void Move(Player& player, Game& game) {
    if (player.Object("RunnerPhase").IsActiveInHierarchy()) {
        Steer(player, game);
        return;
    }
    if (!player.Object("Octopus").Get<BoolAnimator>().BoolValue())
        return;
    game.Shot("bubbles");
    // The word has just begun; a child listens before tapping.
    player.Wait(0.6f);
    const bool wrong = game.ShouldErr();
    for (const BubbleWordController* bubble : player.All<BubbleWordController>()) {
        // When wrong is true the correct bubbles are skipped, and when it is false the incorrect
        // ones are. The first bubble left that can be tapped ends the move.
        if (bubble->IsDone() || bubble->IsCorrect() == wrong || !player.CanTap(bubble->Object()))
            continue;
        if (wrong)
            game.Shot("mistake", 0.6f);
        if (player.Slips())
            player.Tap(player.Object("Octopus"));
        player.Tap(bubble->Object());
        game.Shot("bite", 0.8f);
        return;
    }
}

void PlayVedevaVozo(Player& player) {
    PlayMinigame(player, {.scene = "vedeva-vozo", .move = Move});
}

const Listed kVedevaVozo("vedeva-vozo", PlayVedevaVozo);

} // namespace

} // namespace Ruridid::Play
