/*
 * Plays the kit demo scenes, one script for each. Begin launches the scene and lets clumsy players
 * fumble, the script then does the demo's task, and End gives the scene's KitDemo up to 10 to
 * report that it is finished. IsFinished also ends the loops of the scripts that repeat a step.
 */
#include "play/driver/KitMoves.h"

#include "kit/demo/KitDemos.h"
#include "kit/learnwrite/SplineSlider.h"

namespace Ruridid::Play {
namespace {

void Begin(Player& player, const std::string& scene) {
    player.Launch(scene);
    // The random input comes before the wait, so it meets the scene while it is still opening, and
    // the scripts must cope with whatever state it leaves.
    if (player.IsClumsy())
        player.Monkey(player.IsMonkey() ? 20 : 1);
    player.Wait(2.5f);
    player.Shot("start");
}

bool IsFinished(const Player& player) {
    return player.The<KitDemo>().IsFinished();
}

void End(Player& player) {
    player.WaitUntil("the end", [&] { return IsFinished(player); }, 10);
    player.Wait(0.5f);
    player.Shot("end");
}

void PlayDragging(Player& player) {
    Begin(player, "kit-dragging");
    for (const auto* food : player.All<DragDropCorrectReceiver>()) {
        const SceneObject &item = food->Object(), &plate = food->CorrectReceiver()->Object();
        // Food that cannot be dragged at this point is skipped, as dragging it would do nothing
        // for the demo.
        if (!item.Get<DragDrop>().IsEnabled())
            continue;
        // A slip offers the food to the other plate first: food for Plate1 goes to Plate2, any
        // other to Plate1. Its position is noted before the drag, and it has to be back within
        // 0.01 of it before the proper drag starts.
        if (player.Slips()) {
            const Vec3 home = item.Position();
            player.Drag(item, player.Object(plate.Name() == "Plate1" ? "Plate2" : "Plate1"));
            player.Wait(1);
            player.Expect(glm::distance(item.Position(), home) < 0.01f, "refused food to go home");
        }
        player.Drag(item, plate);
    }
    End(player);
}

void PlayPointerJoints(Player& player) {
    Begin(player, "kit-pointer-joints");
    const auto& crate = player.Object("Inside").Get<Collider>();
    // Toys can miss the crate or fall out again, so up to five rounds go over them, touching only
    // those whose position is outside the crate.
    for (int round = 0; round < 5 && !IsFinished(player); ++round) {
        // The drop position advances for toys already inside as well, so each toy keeps its own
        // place from round to round: 0.9, 2.4, 3.9 and so on.
        float x = 0.9f;
        for (const SceneObject* toy : player.Object("Toys").Children()) {
            if (!crate.Contains(Vec2(toy->Position()))) {
                player.Press(player.WaitToReach(*toy));
                // The toy is raised at its own x first and only then carried sideways at height 1.
                // The pause before the release lets its swing die down.
                player.MoveTo(Player::ScreenPoint(Vec3(toy->Position().x, 1, 0)), 0.4f);
                player.MoveTo(Player::ScreenPoint(Vec3(x, 1, 0)), 0.8f);
                player.Wait(0.4f);
                player.Release();
                player.Wait(1.5f);
            }
            x += 1.5f;
        }
    }
    End(player);
}

void PlayTracing(Player& player) {
    Begin(player, "kit-tracing");
    while (true) {
        // The wait also ends when the demo is finished, otherwise it would time out after the last
        // stroke. The stroke is fetched again after the pause because the offer may have changed,
        // and a null one just leads to another turn.
        player.WaitUntil("a stroke", [&] { return IsFinished(player) || OfferedStroke(player); }, 10);
        player.Wait(0.4f);
        SplineSlider* stroke = OfferedStroke(player);
        if (IsFinished(player))
            break;
        player.Shot("stroke");
        if (stroke)
            TraceStroke(player, *stroke);
    }
    End(player);
}

void PlayPuzzle(Player& player) {
    Begin(player, "kit-puzzle");
    SolveJigsaw(player, player.The<PuzzleView>());
    End(player);
}

void PlayErasing(Player& player) {
    Begin(player, "kit-erasing");
    RubPicture(player, player.The<ImageView>());
    player.Wait(1.8f);
    player.Shot("word");
    End(player);
}

void PlayLabyrinth(Player& player) {
    Begin(player, "kit-labyrinth");
    const SceneObject &snail = player.Object("Snail"), &strawberry = player.Object("Strawberry");
    if (player.IsClumsy())
        player.Swipe(Player::ScreenPoint(Vec3(-7, 3, 0)), Player::ScreenPoint(Vec3(5, 0, 0)), 1);
    player.TapAt(Player::ScreenPoint(strawberry));
    player.Wait(0.3f);
    player.Shot("walking");
    // Arrival is judged by distance, since a moving position need not match the strawberry's
    // exactly.
    player.WaitUntil("the snail", [&] { return glm::distance(snail.Position(), strawberry.Position()) < 0.01f; }, 10);
    End(player);
}

const Listed kDragging("kit-dragging", PlayDragging);
const Listed kPointerJoints("kit-pointer-joints", PlayPointerJoints);
const Listed kTracing("kit-tracing", PlayTracing);
const Listed kPuzzle("kit-puzzle", PlayPuzzle);
const Listed kErasing("kit-erasing", PlayErasing);
const Listed kLabyrinth("kit-labyrinth", PlayLabyrinth);

} // namespace
} // namespace Ruridid::Play
