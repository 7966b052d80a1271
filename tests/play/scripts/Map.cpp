/*
 * Plays the game map: free play with its star limit, the lessons up to the next day, scrolling,
 * and the scenes that load catalogue rows. The scripts mix real input with Finish, which writes
 * results straight into the user's progress to skip long stretches of play. LaunchToMap is called
 * again wherever stored progress or a later time has to show on the map. Menu changes and returns
 * from games are followed by checks of the menu path, stars or lesson state.
 */
#include "play/steps/Map.h"

#include "data/user/UserDateTime.h"
#include "data/user/UserProgress.h"
#include "map/freeplay/CategoriesUIController.h"
#include "map/launch/RunCheckScenario.h"
#include "map/lessons/UITrainersController.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid::Play {
namespace {

using namespace std::chrono_literals;

bool IsShowing(const Player& player, std::string_view dialog) {
    return player.Object(dialog).Get<DialogBase>().IsShowing();
}

void WaitForDialog(Player& player, const std::string& dialog) {
    // Both conditions are needed: speech alone may come from elsewhere on the map, and a dialog
    // can be showing before its speech starts.
    player.WaitUntil(dialog + " to be spoken", [&] { return IsShowing(player, dialog) && player.IsSpeaking(); }, 20);
    player.Wait(0.7f);
}

/// Random input that may open anything on the map but never leaves it.
void Fidget(Player& player) {
    if (!player.IsClumsy())
        return;
    // The first callback reports a scene switch. The second returns true for hits to keep away
    // from: a Run button or its direct child, and anything outside Minigames, Trainer and Dialogs.
    player.Monkey(
        player.IsMonkey() ? 40 : 3, [&] { return player.IsSwitching(); },
        [&](const SceneObject& hit) {
            const bool startsGame = hit.Name() == "Run" || hit.Parent()->Name() == "Run";
            const bool isOurs = hit.IsWithin(player.Object("Minigames")) || hit.IsWithin(player.Object("Trainer")) ||
                                hit.IsWithin(player.Object("Dialogs"));
            return startsGame || !isOurs;
        });
    // If the scene is switching all the same, the map is launched anew, so callers get a settled
    // map either way.
    if (player.IsSwitching())
        LaunchToMap(player);
    SettleOnMap(player);
}

/// Stores the game as finished, as if in an earlier visit to the map.
void Finish(Player& player, const MinigameData& game, MinigameCompleteQuality quality) {
    // The result is recorded first, then applied to the game's user data, and the stars are
    // applied last. Both callers launch the map again afterwards to go on from the stored state.
    auto& progress = player.Service<UserProgressConfig>();
    progress.CompleteGame(game.id, quality, progress.GetContentIndex(game.contentIndexId),
                          player.Service<DateTimeService>().GetTime());
    progress.GetUserData().FindGame(game.id)->Apply();
    progress.ApplyStars();
}

void PlayFreePlay(Player& player) {
    LaunchToMap(player);
    player.Expect(MenuPath(player) == "Games/Minigames", "the map to open on the street");
    player.Shot("street");
    Fidget(player);

    std::vector<std::string> played;
    for (size_t index = 0; index < player.Service<GamesData>().GetVisibleCategories().size(); ++index) {
        const GamesCategory& category = *player.Service<GamesData>().GetVisibleCategories()[index];
        // The seed picks the game, so different seeds cover different ones: with three games, seed
        // 1 takes the first and seed 5 takes (5 - 1) % 3 = 1, the second.
        const std::string gameId = category.GetMinigames().at((player.Seed() - 1) % category.GetMinigames().size())->id;
        OpenMenu(player, "Games/Minigames");
        // The same index serves the category and its shortcut, so the shortcuts must stand in the
        // order of the visible categories.
        player.Tap(player.All<UIMenuShortcut>().at(index)->Object());
        player.Expect(player.IsSpeaking(), "a shortcut to say its name");
        player.Wait(1.5f);
        player.Shot(category.id);

        PlayFreeGame(player, gameId);
        const SceneObject& card = player.The<CategoriesUIController>().FindMiniGameUIController(gameId)->Object();
        // The card's position as a fraction of the screen width; it must lie between 0.1 and 0.9,
        // so a card at the very edge does not pass.
        const float across = Player::ScreenPoint(card).x / float(App::Current().ScreenSize().x);
        player.Expect(MenuPath(player) == "Games/Minigames" && across > 0.1f && across < 0.9f,
                      "the map to come back at the game just played");
        SettleOnMap(player);
        player.Shot("back");
        played.push_back(gameId);
    }

    // Launching again makes the star counts come from what was stored. Each game was played once,
    // hence exactly one star.
    LaunchToMap(player);
    for (const std::string& gameId : played)
        player.Expect(StarsOf(player, gameId) == 1, "the star of " + gameId + " to outlive a restart");

    const MinigameData& game = player.Service<GamesData>().GameById(played.front());
    const int limit = game.starsLimit;
    // The loop ends only because each Finish adds to the game's stars; the limit is reached
    // without playing the scene.
    while (StarsOf(player, game.id) < limit)
        Finish(player, game, MinigameCompleteQuality::High);
    LaunchToMap(player);
    const SceneObject& run =
        *player.The<CategoriesUIController>().FindMiniGameUIController(played.front())->Object().FindChild("Run");
    ScrollIntoView(player, run);
    player.Tap(run);
    // Cancel must leave the player on the map. The game is then played in spite of the limit, and
    // its star count must not move.
    WaitForDialog(player, "StarsLimit");
    player.Shot("stars-limit");
    player.Tap("StarsLimit/Cancel");
    player.Wait(0.5f);
    player.Expect(player.IsIn("game-map"), "a declined game not to start");
    PlayFreeGame(player, played.front());
    SettleOnMap(player);
    player.Expect(StarsOf(player, played.front()) == limit, "no star beyond the limit");
}

/// Plays the games of the current lesson that are left, and answers the advice that follows the last.
void PlayRestOfLesson(Player& player) {
    // Taken before any game is played, as the check after the last one compares the newly selected
    // lesson with this one.
    const int index = player.Service<RuntimeTrainers>().CurrentTrainerIndex();
    for (;;) {
        const std::string gameId = NextLessonGame(player);
        const MinigameCompleteQuality quality = PlayLessonGame(player, gameId);
        player.Expect(MenuPath(player) == "Games/Trainer/Selected", "the map to come back at the lesson");
        // The enum's numeric value is the number of stars the game should have.
        player.Expect(StarsOf(player, gameId) == int(quality), "the game's stars to be stored");
        // The loop is left before SettleOnMap, so that the advice dialog is still there for the
        // wait below.
        if (player.Service<RuntimeTrainers>().FindTrainer(gameId)->IsTrainerComplete())
            break;
        SettleOnMap(player);
        player.Expect(NextLessonGame(player) != gameId, "the next game to open");
        player.Shot("next-game");
    }
    WaitForDialog(player, "StarsAdvice");
    player.Shot("advice");
    player.Expect(player.Service<RuntimeTrainers>().SelectedTrainerIndex() == index + 1, "the next lesson to slide in");
    player.Tap("StarsAdvice/Cancel");
    SettleOnMap(player);
}

void PlayLessons(Player& player) {
    LaunchToMap(player);
    OpenMenu(player, "Games/Trainer/Selected");
    player.Shot("first-lesson");
    // The lesson has only just been opened, so its third game is still locked and the tap must
    // bring up the ClosedGame dialog.
    player.Tap("Game3/Locked");
    WaitForDialog(player, "ClosedGame");
    player.Shot("closed-game");
    player.Tap("ClosedGame/Ok");
    Fidget(player);
    PlayRestOfLesson(player);

    // The rest of the first day, but for its last game.
    const std::vector<const TrainerData*>& lessons = player.Service<GamesData>().GetTrainers();
    // Finds the first lesson of the next day, which relies on the lessons being sorted by day.
    // With days 1, 1, 1, 2 it points at index 3; the loop then finishes lessons 1 and 2 except for
    // the last game of lesson 2. Lesson 0 was played for real above.
    const auto tomorrow = std::ranges::find(lessons, lessons.front()->day + 1, &TrainerData::day);
    for (auto lesson = lessons.begin() + 1; lesson != tomorrow; ++lesson)
        for (const MinigameData* game : (*lesson)->GetGames())
            if (game != tomorrow[-1]->GetGames().back())
                Finish(player, *game, MinigameCompleteQuality::Normal);
    LaunchToMap(player);
    // Only the day's last game is left, so the end of the day is reached through real play.
    PlayRestOfLesson(player);
    // Looks the current lesson up on each call, because it is used again after the map has been
    // relaunched at a later time.
    const auto status = [&] { return player.Service<RuntimeTrainers>().CurrentTrainer()->status; };
    player.Expect(status() == UITrainerState::Timer, "the next day's lesson to wait");
    player.Shot("waiting");
    OpenMenu(player, "Games/Trainer/All");
    player.Wait(1.5f);
    player.Shot("train");
    OpenMenu(player, "Games/Minigames");
    player.Shot("school-asleep");

    OpenLesson(player, NextLessonGame(player));
    player.Tap("Status");
    WaitForDialog(player, "StarsAdvice");
    player.Tap("StarsAdvice/Ok");
    player.Wait(1);
    const RuntimeTrainer& advised = *player.Service<RuntimeTrainers>().SelectedTrainer();
    // Accepting the advice must select a lesson whose games are all done but whose stars are not
    // all earned.
    player.Expect(advised.IsTrainerComplete() && !advised.AllStarsRewarded(), "to be led to a lesson short of stars");
    player.Shot("short-of-stars");

    // Launching with an offset of 24 hours must turn the lesson that was on Timer into the Current
    // one.
    LaunchToMap(player, 24h);
    player.Expect(status() == UITrainerState::Current, "the lesson to be open on the next day");
}

/// Swipes through the street and the whole train, to and fro. With `--timing`, this is the map's benchmark.
void PlayScrolling(Player& player) {
    LaunchToMap(player);
    for (int pass = 0; pass < 3; ++pass) {
        OpenMenu(player, "Games/Minigames");
        // The last card marks the end of the street; scrolling to LessonsButton then leads back
        // before the train is opened.
        ScrollIntoView(player, player.All<MiniGameUIController>().back()->Object());
        player.Shot("street-end");
        ScrollIntoView(player, player.Object("LessonsButton"));
        OpenMenu(player, "Games/Trainer/All");
        player.Shot("train-start");
        ScrollIntoView(player, player.All<UITrainerController>().back()->Object());
        player.Shot("train-end");
        player.Tap("TrainLeft");
        player.Wait(3);
        // The train was left at its far end, so the first lesson's button can be tapped only if
        // the arrow has carried the view all the way back.
        player.Expect(player.CanTap(player.All<UITrainerController>().front()->GetButton().Object()),
                      "the arrow to lead back to the first lesson");
    }
}

/// Runs a scene whose RunCheckScenario loads catalogue rows one after another.
void PlayRunCheck(Player& player, const std::string& scene, MinigameMode mode) {
    // The games draw the hero, who needs a profile.
    LaunchToMap(player);
    player.Launch(scene);
    // Counts the games whose category has the given mode, and allows 30 for each of them: 40 rows
    // give a limit of 1200.
    const auto rows = std::ranges::count(player.Service<GamesData>().GetAllGames(), mode,
                                         [](const MinigameData* game) { return game->category->mode; });
    const Ref check = World::Current().PersistentRoot().FindInChildren<RunCheckScenario>();
    player.WaitUntil("every row to load", [&] { return check->IsFinished(); }, float(rows) * 30);
}

const Listed kFreePlay("free-play", PlayFreePlay);
const Listed kLessons("lessons", PlayLessons);
const Listed kScrolling("game-map", PlayScrolling);
const Listed kGamesCheck("games-run-check",
                         [](Player& player) { PlayRunCheck(player, "games-run-check", MinigameMode::Minigame); });
const Listed kTrainersCheck("trainers-run-check",
                            [](Player& player) { PlayRunCheck(player, "trainers-run-check", MinigameMode::Trainer); });

} // namespace
} // namespace Ruridid::Play
