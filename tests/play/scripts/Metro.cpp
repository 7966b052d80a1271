/*
 * Plays both metro scenes, in which a train brings a sentence and the player taps its match. Move
 * asks the controller for the right station, while MoveLegacy compares the sentence's text with
 * the pictures on the board. Either returns without tapping when the scene is not ready, which
 * leaves the move to a later call.
 */
#include "data/content/ContentUnit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "minigames/dragreading/metro/MetroPointClick.h"
#include "minigames/framework/answers/PointClickBoard.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Metro;

/// Taps a station once the train has brought its sentence.
void Move(Player& player, Game& game) {
    const auto& controller = player.The<MetroPointClickController>();
    // The answers and the train's state are separate conditions: a right station can be known
    // before the train is Visible.
    if (controller.CorrectAnswers().empty() ||
        player.Object("Train").Get<Animator>().GetCurrentStateName() != "Visible")
        return;
    const MetroMapStation* right = controller.CorrectAnswers().front().Get();
    if (!player.CanTap(right->Object()))
        return;
    game.Shot("sentence", 0.2f);

    const MetroMapStation* station = right;
    if (game.ShouldErr()) {
        // Keeps the last wrong station that can be tapped. If there is none, station stays the
        // right one and the move counts as right.
        for (const auto& other : controller.AllAnswers())
            if (other.Get() != right && player.CanTap(other->Object()))
                station = other.Get();
        game.Shot("mistake", 0.3f);
    }
    player.Tap(station->Object());
    // A slip is a second tap on the same spot, sent without asking whether the station still takes
    // taps.
    if (player.Slips())
        player.TapAt(Player::ScreenPoint(station->Object()));
    if (station == right)
        game.Shot("staging", 1);
}

/// Taps a picture on the board once the train has stopped with its sentence.
void MoveLegacy(Player& player, Game& game) {
    const SceneObject& cars = player.Object("Train/Cars");
    // The train has arrived when its cars rest at x = 0 with no tween running; the Incorrect lamp
    // must also have gone out.
    if (cars.LocalPosition().x != 0 || Tween::IsAnyPlaying(cars) || player.Object("Lamp/Incorrect").IsActive())
        return;
    const std::string& sentence = player.Object("Train/Cars/Plate/Sentence").Get<Text>().text;
    const bool right = !player.Slips(0.3f);
    for (const auto* view : player.All<Minigames::Transportation::PointClickView>()) {
        // Comparing the match with right serves both cases: a right move takes the picture that
        // equals the sentence, a wrong one the first that differs.
        if (player.CanTap(view->Object()) && (view->GetContentUnit()->GetValue() == sentence) == right) {
            game.Shot(right ? "sentence" : "mistake", 0.3f);
            player.Tap(view->Object());
            // The game sends no events, so the watchdog learns from the script that it goes on.
            game.Progressed();
            player.Wait(0.2f);
            return;
        }
    }
}

void PlayMetroLegacy(Player& player) {
    // The old scene sends no events to judge the play by, so careful play is not held to a best
    // result.
    PlayMinigame(player, {.scene = "metro-legacy", .move = MoveLegacy, .carefulIsBest = false, .mistakesCost = false});
}

void PlayMetro(Player& player) {
    PlayMinigame(player, {.scene = "metro", .move = Move});
}

const Listed kMetro("metro", PlayMetro), kMetroLegacy("metro-legacy", PlayMetroLegacy);

} // namespace

} // namespace Ruridid::Play
