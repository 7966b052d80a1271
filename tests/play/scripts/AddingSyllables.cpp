/*
 * Plays a game of two halves: pulling two cars together, then tapping the syllable that was heard.
 * Move does one step per call and looks at the scene afresh to decide which, with the choice going
 * first. When nothing can be done yet it returns without input.
 */
#include "engine/text/Text.h"
#include "kit/motions/MotionEvents.h"
#include "minigames/building/addingsyllables/AddingSyllablesViews.h"
#include "minigames/building/addingsyllables/ChooseSyllable.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::AddingSyllables;

/// Pulls one car into the other and holds on until they meet, or lets go halfway when clumsy.
void PushCars(Player& player, Game& game) {
    SceneObject& left = player.Object("Left");
    SceneObject& right = player.Object("Right");
    const bool pullLeft = !player.Slips(0.3f);
    SceneObject& pulled = pullLeft ? left : right;
    const std::optional<Vec2> start = player.Reach(pulled);
    if (!start)
        return;
    game.Shot("task", 0.2f);
    const Vec3 other = (pullLeft ? right : left).Position();
    // A factor of 1.1 overshoots: with the cars at x 0 and 10 the finger goes to 11, so they meet
    // on the way. A slip stops at 4.
    const Vec3 goal = pulled.Position() + (other - pulled.Position()) * (player.Slips(0.2f) ? 0.4f : 1.1f);
    player.Press(*start);
    player.MoveTo(Player::ScreenPoint(goal), 0.8f);
    // The finger stays down until the road stops taking motions, or for 1.5 seconds at most.
    player.WaitAtMost(1.5f, [&] { return !player.Object("Road").Get<MotionEvents>().IsEnabled(); });
    player.Release();
    game.Shot("joined", 0.8f);
}

void ChooseAnswer(Player& player, Game& game, const ChooseSyllableScenario& stage) {
    const std::string& heard = player.Object("Ear/Hidden").Get<Text>().GetText();
    const bool err = game.ShouldErr();
    for (const Choicer* choicer : player.All<Choicer>()) {
        // The comparison flips with err: a right answer needs equal texts, a mistake needs
        // different ones.
        if ((choicer->buttonSyllableText().GetText() == heard) != err && player.CanTap(choicer->Object())) {
            if (!player.Slips())
                player.WaitForSilence();
            // Frames pass while waiting for silence, so the stage may have stopped waiting for an
            // answer.
            if (!stage.IsWaiting())
                return;
            game.Shot(err ? "mistake" : "choose", 0.3f);
            player.Tap(choicer->Object());
            // TapAt skips the check for reach, so this second tap lands even if the button has
            // just been covered.
            if (player.Slips(0.3f))
                player.TapAt(Player::ScreenPoint(choicer->Object()));
            return;
        }
    }
}

void Move(Player& player, Game& game) {
    const auto& stage = player.The<ChooseSyllableScenario>();
    if (stage.IsWaiting()) {
        ChooseAnswer(player, game, stage);
        return;
    }
    if (player.Object("Road").Get<MotionEvents>().IsEnabled()) {
        if (player.Slips(0.2f))
            player.TryTap(player.Object("History/Row/Item1"));
        PushCars(player, game);
    }
}

void PlayAddingSyllables(Player& player) {
    PlayMinigame(player, {.scene = "adding-syllables", .move = Move});
}

const Listed kAddingSyllables("adding-syllables", PlayAddingSyllables);

} // namespace

} // namespace Ruridid::Play
