/*
 * Works the map: clears dialogs, waits for rest, walks the menus, scrolls to buttons and starts
 * games. OpenMenu reads the current menu path after each tap and picks the next tap from it, so it
 * can begin in any menu. PlayLessonGame and PlayFreeGame each reach a run button in their own way
 * and hand it to PlayFromButton, which returns when the game is over and the map is back.
 */
#include "play/steps/Map.h"

#include "data/user/UserProgress.h"
#include "map/freeplay/CategoriesUIController.h"
#include "map/launch/MiniGameRunButton.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/lessons/UITrainerGameController.h"
#include "map/lessons/UITrainersController.h"
#include "map/menu/GameMapNavigation.h"
#include "map/scenario/GameMapScenario.h"
#include "play/steps/Guidance.h"
#include "play/steps/Minigame.h"
#include "play/steps/Parents.h"
#include "services/auth/TovuAuthDialog.h"
#include "services/bonus/DailyBonusController.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid::Play {
namespace {

constexpr const char* kMapScene = "game-map";

void TapAndTurn(Player& player, std::string_view button) {
    player.Tap(button);
    player.Wait(0.4f);
}

MinigameCompleteQuality PlayFromButton(Player& player, const std::string& gameId, const SceneObject& button) {
    const MinigameCompleteQuality quality = PlayStartedGame(player, player.Service<GamesData>().GameById(gameId), [&] {
        const Vec2 point = player.WaitToReach(button);
        player.TapAt(point);
        // A double tap is tried only once the first tap has started the switch, so it tests a
        // launch already under way.
        if (player.IsSwitching() && player.Slips())
            player.TapAt(point);
        // If the tap started no switch, the stars limit dialog is expected in the way, and its Ok
        // lets the game go on.
        if (!player.IsSwitching())
            player.Tap("StarsLimit/Ok");
        player.WaitUntil("the game to start", [&] { return player.IsSwitching(); }, 2);
    });
    player.WaitForScene(kMapScene);
    return quality;
}

} // namespace

bool DismissDialog(Player& player) {
    // An offered gift comes before the dialogs, and its result is final: if it can't be tapped
    // yet, nothing else is tried and the caller has to ask again.
    if (const SceneObject* gift = player.IsIn(kMapScene) ? OfferedDailyBonus(player) : nullptr)
        return player.TryTap(*gift);
    for (const DialogBase* dialog : player.All<DialogBase>()) {
        if (!dialog->IsShowing())
            continue;
        // Cancel comes first, so a dialog that has both Cancel and Ok is refused rather than
        // accepted. Only if none of the three names can be tapped does any other button serve.
        for (const char* name : {"Cancel", "Close", "Ok"})
            if (const SceneObject* button = dialog->Object().FindDescendant(name); button && player.TryTap(*button))
                return true;
        for (const Button* button : dialog->Object().FindAllInChildren<Button>())
            if (player.TryTap(button->Object()))
                return true;
    }
    // The sign-in's choice of a provider is none of the shell's dialogs: it is there only while it is open.
    for (const TovuAuthDialog* signIn : player.All<TovuAuthDialog>())
        if (const SceneObject* close = signIn->Object().FindDescendant("Close"); close && player.TryTap(*close))
            return true;
    return false;
}

bool IsMapSettled(const Player& player) {
    // The scene check must stay first: it keeps the lookups of the map's own controllers from
    // running in other scenes.
    return player.IsIn(kMapScene) && player.The<GameMapScenario>().IsFinished() &&
           !player.The<DailyBonusController>().IsRunning() &&
           std::ranges::none_of(player.All<DialogBase>(), &DialogBase::IsShowing) &&
           player.All<TovuAuthDialog>().empty();
}

void LaunchToMap(Player& player, std::chrono::seconds later) {
    player.Launch({}, later);
    // Done between the launch and the wait for the map, as SkipIntroduction needs a running app
    // and a map that loads afterwards.
    if (player.Service<UserProfileConfig>().NeedUserProfileDialog())
        SkipIntroduction(player, player.Seed() % 2 ? UserGender::Female : UserGender::Male);
    SettleOnMap(player);
}

void SettleOnMap(Player& player) {
    player.WaitForScene(kMapScene);
    for (int tries = 0;; ++tries) {
        player.Expect(tries < 2 * Player::kPatience, "the map to settle");
        player.Wait(0.5f);
        // After a dismissal the loop starts over, so the map is judged settled only in a pass that
        // tapped nothing.
        if (!player.IsIn(kMapScene) || DismissDialog(player))
            continue;
        if (IsMapSettled(player))
            return;
    }
}

std::string MenuPath(const Player& player) {
    return player.The<GameMapNavigation>().GetCurrentPath();
}

void OpenMenu(Player& player, std::string_view path) {
    // A prefix is enough: "Games/Trainer" is reached at "Games/Trainer/All" too. More than five
    // taps count as being lost.
    for (int steps = 0; !MenuPath(player).starts_with(path); ++steps) {
        const std::string now = MenuPath(player);
        player.Expect(steps < 5, Format("the menu to open {0}, not {1}", path, now));
        // Branches go from the outside in: first home to the games, then to the rewards or between
        // minigames and lessons, and last between the two lesson views. From
        // "Games/Trainer/Selected" to "Games/Trainer/All" only the last one applies, with
        // ToAllLessons.
        if (!now.starts_with("Games"))
            TapAndTurn(player, "MenuHome");
        else if (path.starts_with("Rewards"))
            TapAndTurn(player, "RewardsButton");
        else if (now == "Games/Minigames")
            TapAndTurn(player, player.CanTap(player.Object("LessonsTab")) ? "LessonsTab" : "LessonsButton");
        else if (path == "Games/Minigames")
            TapAndTurn(player, "LessonsHome");
        else
            TapAndTurn(player, now.ends_with("All") ? "ToCurrentLesson" : "ToAllLessons");
    }
}

void ScrollIntoView(Player& player, const SceneObject& object) {
    const Vec2 screen(App::Current().ScreenSize());
    const auto offset = [&] { return Player::ScreenPoint(object).x - screen.x / 2; };
    const auto waitForRest = [&] {
        // Starting 2 away from the real offset makes the loop run at least once. It ends when four
        // steps move the object by no more than 1.
        for (float before = offset() + 2; std::abs(offset() - before) > 1; player.Step(4))
            before = offset();
    };
    waitForRest();
    for (int swipes = 0; std::abs(offset()) > screen.x * 0.4f; ++swipes) {
        player.Expect(swipes < 60, "to scroll to " + object.Path());
        // Half the swipe lies on each side of the middle, and the swipe is at most 0.6 of the
        // width. On a screen 1000 wide, an object 900 to the right gives reach 300: press at 800,
        // move to 200.
        const float reach = std::clamp(offset(), -screen.x * 0.6f, screen.x * 0.6f) / 2;
        const bool isFar = std::abs(offset()) > screen.x * 1.5f;
        player.Press({screen.x / 2 + reach, screen.y / 2});
        player.MoveTo({screen.x / 2 - reach, screen.y / 2}, 0.4f);
        // Holding still before the release keeps the list from gliding on past a near object; for
        // a far one the glide is welcome and saves swipes.
        if (!isFar)
            player.Step(6);
        player.Release();
        waitForRest();
    }
}

void OpenLesson(Player& player, std::string_view lessonOrGameId) {
    auto& course = player.Service<RuntimeTrainers>();
    const RuntimeTrainer* lesson = course.FindTrainer(lessonOrGameId);
    player.Expect(lesson != nullptr, Format("a lesson for {0}", lessonOrGameId));
    OpenMenu(player, "Games/Trainer/Selected");
    // The wanted lesson may be the selected one already, and then the list of all lessons needn't
    // be opened.
    if (course.SelectedTrainer() == lesson)
        return;

    OpenMenu(player, "Games/Trainer/All");
    // Takes the controllers to be in the same order as the course's lessons; the check after the
    // tap would catch a mismatch.
    const SceneObject& button =
        player.All<UITrainerController>().at(size_t(course.FindTrainerIndex(lessonOrGameId)))->GetButton().Object();
    ScrollIntoView(player, button);
    player.Tap(button);
    player.Wait(0.4f);
    player.Expect(course.SelectedTrainer() == lesson, "the lesson that was tapped to open");
}

MinigameCompleteQuality PlayLessonGame(Player& player, const std::string& gameId) {
    OpenLesson(player, gameId);
    // Looked up only after OpenLesson, since the controller holds the games of the selected
    // lesson.
    const UITrainerGameController* slot = player.The<UISelectedTrainerController>().FindTrainerGameController(gameId);
    player.Expect(slot && slot->GetAnimatorState() != MiniGameState::Locked, gameId + " to be open");
    return PlayFromButton(player, gameId, slot->GetRunButton().GetButton().Object());
}

MinigameCompleteQuality PlayFreeGame(Player& player, const std::string& gameId) {
    OpenMenu(player, "Games/Minigames");
    const MiniGameUIController* card = player.The<CategoriesUIController>().FindMiniGameUIController(gameId);
    player.Expect(card != nullptr, "a card for " + gameId);
    const SceneObject& button = card->Object().Get<MiniGameRunButton>().GetButton().Object();
    // The card may be off screen, and PlayFromButton waits for the button but doesn't scroll to
    // it.
    ScrollIntoView(player, button);
    return PlayFromButton(player, gameId, button);
}

int StarsOf(const Player& player, const std::string& gameId) {
    return player.Service<UserProgressConfig>().GetUserData().GetOrAddGame(gameId).GetStarsCount().GetValue();
}

std::string NextLessonGame(const Player& player) {
    const RuntimeTrainer* lesson = player.Service<RuntimeTrainers>().CurrentTrainer();
    player.Expect(lesson != nullptr, "a course");
    // A negative index becomes a huge size_t, so at() throws for it just as for one past the end.
    return lesson->games.at(size_t(lesson->GetGameIndex())).minigame.id;
}

} // namespace Ruridid::Play
