/*
 * Prepares stored data for map scripts and works the dialogs, settings and form fields that a
 * parent would use. AllowDailyBonus and StoreStars write to configs directly, while the other
 * steps tap, type and wait as a user does. WaitForDialog underlies the dialog steps, and
 * TapEagerly repeats a tap for a player that slips. The settings steps rely on MenuPath to tell
 * where the menu stands.
 */
#include "play/steps/Parents.h"

#include "data/catalogue/GamesData.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "engine/platform/Links.h"
#include "engine/ui/InputField.h"
#include "play/steps/Guidance.h"
#include "play/steps/Map.h"
#include "services/bonus/DailyBonusConfig.h"
#include "services/bonus/DailyBonusDialog.h"

namespace Ruridid::Play {

void AllowDailyBonus(bool allowed) {
    auto& bonus = Configs::Load<DailyBonusConfig>("config/daily-bonus");
    // Resetting first drops any bonus taken earlier, so the flag alone decides what is offered.
    bonus.ResetData();
    bonus.GetUserData().SetAllBonusesTaken(!allowed);
    bonus.Save();
}

const SceneObject* OfferedDailyBonus(const Player& player) {
    // Windows also exist while their dialog is hidden, so an available one counts only if the
    // dialog above it is showing.
    for (const DailyBonusRewardWindow* window : player.All<DailyBonusRewardWindow>())
        if (window->GetStatus() == DailyRewardWindowStatus::Available &&
            window->Object().FindInParents<DailyBonusDialog>()->IsShowing())
            return &window->Object();
    return nullptr;
}

void StoreStars(Player& player, int stars) {
    auto& progress = player.Service<UserProgressConfig>();
    for (const MinigameData* game : player.Service<GamesData>().GetAllGames()) {
        if (stars == 0 || game->category->mode != MinigameMode::Minigame)
            continue;
        // Fills the free games in catalogue order: 10 stars over limits of 4, 3 and 5 give 4, 3
        // and 3. What no game can hold becomes bonus stars below.
        const int won = std::min(stars, game->starsLimit);
        GameProgress& record = progress.GetUserData().GetOrAddGame(game->id);
        record.DebugSetStarsCount(won, DateTime::Now());
        record.DebugSetComplete(true, DateTime::Now());
        stars -= won;
    }
    progress.AddBonusStars(stars);
    // Stars are applied and owned before rewards, and all of it after the games and the bonus are
    // written, so that the whole sum is taken into account.
    progress.ApplyStars();
    progress.OwnStars();
    progress.ApplyRewards(player.Service<RewardsOrder>());
    progress.OwnRewards();
}

int Stars(const Player& player) {
    return player.Service<UserProgressConfig>().GetUserData().GetRewardedStars();
}

bool IsDialogShowing(const Player& player, std::string_view dialog) {
    return player.Object(dialog).Get<DialogBase>().IsShowing();
}

void WaitForDialog(Player& player, std::string_view dialog, std::string_view stage) {
    player.WaitUntil(dialog, [&] { return IsDialogShowing(player, dialog); });
    player.Wait(0.5f);
    if (!stage.empty())
        player.Shot(stage);
}

void AnswerMessage(Player& player, const std::string& dialog, std::string_view title, const std::string& button) {
    WaitForDialog(player, dialog, dialog);
    const std::string shown = TextOf(player, dialog + "/Title");
    player.Expect(shown == title, Format("the message \"{0}\", not \"{1}\"", title, shown));
    player.Tap(dialog + "/" + button);
}

std::string TextOf(const Player& player, std::string_view path) {
    return player.Object(path).Get<Text>().GetText();
}

void TapEagerly(Player& player, std::string_view path) {
    // The point is found once and used for both taps, as the first may already have set the object
    // moving.
    const Vec2 point = player.WaitToReach(player.Object(path));
    player.TapAt(point);
    if (player.Slips())
        player.TapAt(point);
}

void ExpectMapReload(Player& player, const std::function<void()>& cause) {
    // The old and the new map share a scene name, so waiting for the scene alone could return at
    // once. The reference to the old root turns null when that map is gone, and must be taken
    // before the cause.
    const Ref<SceneObject> map = World::Current().SceneRoot();
    cause();
    player.WaitUntil("the map to be loaded again", [&] { return !map; });
    player.WaitForScene("game-map");
}

void OpenSettings(Player& player, const std::string& tab) {
    // With the settings open already, only the tab is tapped.
    if (!MenuPath(player).starts_with("Settings")) {
        OpenMenu(player, "Games/Minigames");
        player.Tap("GearButton");
        player.Wait(0.4f);
    }
    TapEagerly(player, tab + "Tab");
    player.Wait(0.4f);
}

void OpenFeedbackForm(Player& player) {
    OpenSettings(player);
    player.Tap("WriteButton");
    PassParentalGate(player);
    WaitForDialog(player, "FeedbackForm");
}

void FillField(Player& player, std::string_view field, std::string_view text) {
    const auto& input = player.Object(field).Get<InputField>();
    player.Tap(input.Object());
    // The cursor may stand anywhere, so each pass deletes on both sides: "abcd" with the cursor in
    // the middle is empty after two. The old length bounds the passes if the field does not
    // respond.
    for (size_t left = input.GetText().size(); left > 0 && !input.GetText().empty(); --left) {
        player.PressKey(Key::Backspace);
        player.PressKey(Key::Delete);
    }
    player.Type(text);
    player.Expect(input.GetText() == text, Format("{0} to hold what was typed", field));
}

OpenedLinks::OpenedLinks() {
    Links::Current().opened += Bind(this, [this](const std::string& url) { all.push_back(url); });
}

} // namespace Ruridid::Play
