#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

/// Pulls the sweet away, lets its spring take it home, and bites the cake.
void Move(Player& player, Game& game) {
    const SceneObject& sweet = player.Object("Sweets/Sweet");
    if (!player.CanTap(sweet) || player.IsSpeaking())
        return;
    game.Shot("pull");
    player.DragTo(sweet, Player::ScreenPoint(sweet.Position() + Vec3(-1.5f, 2, 0)));
    player.Wait(1.5f);
    game.Shot("bite");
    player.Tap(player.Object("Cake/Bite"));
}

void PlayBuildLetterFixture(Player& player) {
    PlayMinigame(player, {.scene = "build-letter-fixture", .move = Move, .mistakesCost = false});
}

const Listed kBuildLetterFixture("build-letter-fixture", PlayBuildLetterFixture);

} // namespace

} // namespace Ruridid::Play
