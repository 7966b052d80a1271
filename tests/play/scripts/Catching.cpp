/*
 * Plays the games in which units fall and a basket must meet them or keep away. A move looks for a
 * unit whose animator is in Prepare, then Meet places the basket and waits until the fall is over.
 * The queue move goes by whether the unit's answer is correct, while the falling move catches the
 * unit or lets three drop to earn one mistake. Two scenes run through PlayMinigame; the other two
 * swap the moves and run through PlayOnItsOwn.
 */
#include "engine/animation/Animator.h"
#include "minigames/framework/falling/ContentUnitFallLifeCycle.h"
#include "minigames/framework/falling/FallingUnit.h"
#include "play/steps/Minigame.h"
#include "play/steps/Voices.h"

namespace Ruridid::Play {

namespace {

bool IsAboutToFall(const Component& unit) {
    return unit.Object().Get<Animator>().GetCurrentStateName() == "Prepare";
}

/// Takes the basket under the unit, or well away from it, and waits until the unit is down.
void Meet(Player& player, Game& game, const Component& unit, bool catchIt) {
    const float x = unit.Object().Position().x;
    const Vec3 basket = player.Object("Catcher").Position() - Vec3(0, 1, 0);
    // To miss, the basket goes 3.6 from the unit, towards the middle and on past it if need be: a
    // unit at 1.5 sends it to -2.1, one at -1 sends it to 2.6.
    const Vec2 goal = Player::ScreenPoint(Vec3(catchIt ? x : x - std::copysign(3.6f, x), basket.y, 0));
    if (player.Slips())
        player.TapAt(goal);
    else
        player.Swipe(Player::ScreenPoint(basket), goal);
    game.Shot("falling", 1.2f);

    const auto& animator = unit.Object().Get<Animator>();
    // Prepare has to be ruled out as well as Fall, since the unit may not have begun to fall when
    // the basket is in place.
    player.WaitUntil("the unit to come down",
                     [&] { return !IsAboutToFall(unit) && animator.GetCurrentStateName() != "Fall"; });
}

void MoveInQueueGame(Player& player, Game& game) {
    // Handles one unit a move. A correct answer is caught without asking ShouldErr; a wrong one is
    // caught only when a mistake is due, and avoided otherwise.
    for (const auto* unit : player.All<ContentUnitFallLifeCycle>())
        if (IsAboutToFall(*unit))
            return Meet(player, game, *unit, unit->args.answer->IsCorrect() || game.ShouldErr());
}

void MoveInFallingGame(Player& player, Game& game) {
    constexpr int kMissesForAMistake = 3;
    const auto next = [&]() -> const FallingUnit* {
        const auto units = player.All<FallingUnit>();
        const auto unit = std::ranges::find_if(units, [](const FallingUnit* each) { return IsAboutToFall(*each); });
        return unit == units.end() ? nullptr : *unit;
    };
    if (!next())
        return;
    if (!game.ShouldErr())
        return Meet(player, game, *next(), true);

    // Taken before the misses, so that the checks below see only what these three have changed.
    const int mistakes = game.mistakes, successes = game.successes;
    for (int i = 0; i < kMissesForAMistake; ++i) {
        player.WaitUntil("a unit to stir", next);
        Meet(player, game, *next(), false);
    }
    player.WaitUntil("three misses to be a mistake", [&] { return game.mistakes > mistakes; }, 3);
    player.Expect(game.successes == successes, "no success for a miss");
}

void PlaySquirrels(Player& player) {
    PlayMinigame(player, {.scene = "squirrels", .move = MoveInQueueGame});
}

void PlayStarfalls(Player& player) {
    PlayMinigame(player, {.scene = "starfalls", .move = MoveInFallingGame});
}

/// A developer's scene is in no catalogue, so it is played as it starts and nothing is stored.
void PlayOnItsOwn(Player& player, const std::string& scene, void (*move)(Player&, Game&)) {
    const VoiceWitness voices(player);
    player.Launch(scene);
    Game game(player, {});
    // These handlers fill in the mistakes that MoveInFallingGame waits for and the quality that is
    // checked at the end.
    auto& bus = player.Service<EventBus>(MiniGameEventBusBindings::minigameEventBus);
    bus.Subscribe<MistakeArgs>(Bind(&game, [&] { ++game.mistakes; }));
    bus.Subscribe<CompleteMinigameArgs>(
        Bind(&game, [&](const CompleteMinigameArgs& event) { game.quality = event.completeResult.GetQuality(); }));
    if (player.IsMonkey())
        player.Monkey(
            15, [&] { return game.IsOver(); },
            [&](const SceneObject& hit) { return !hit.IsWithin(player.Object("Field")); });
    player.Wait(3);
    player.Shot("start");
    if (Time::Scale() == 0)
        player.Tap("LeaveDialog/Cancel");

    // The deadline runs on unscaled time, so it still passes if the game's time scale stays at
    // zero.
    for (const double deadline = Time::UnscaledNow() + Player::kPatience; !game.IsOver(); player.Step(3)) {
        player.Expect(Time::UnscaledNow() < deadline, "the game to end");
        move(player, game);
    }
    player.Shot("end");
    player.Expect(player.IsClumsy() || game.quality == MinigameCompleteQuality::High, "three stars for careful play");
    voices.ExpectNoTalkingOver();
}

void PlayStarfallsQueue(Player& player) {
    PlayOnItsOwn(player, "starfalls-queue", MoveInQueueGame);
}

void PlaySquirrelsFalling(Player& player) {
    PlayOnItsOwn(player, "squirrels-falling", MoveInFallingGame);
}

const Listed kSquirrels("squirrels", PlaySquirrels);
const Listed kStarfalls("starfalls", PlayStarfalls);
const Listed kStarfallsQueue("starfalls-queue", PlayStarfallsQueue);
const Listed kSquirrelsFalling("squirrels-falling", PlaySquirrelsFalling);

} // namespace

} // namespace Ruridid::Play
