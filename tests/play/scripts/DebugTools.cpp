/*
 * Turns the debug tools on and off through the feedback form, then uses them to finish a game,
 * shift the clock, give stars and wipe the progress. The steps build on each other: the finish
 * needs the tools switched on, the clock and stars steps share one open dialog, and the wipe is
 * checked against the shift the clock step left. Giving stars reloads the map, so the dialog is
 * opened again before the wipe.
 */
#include "data/user/UserDateTime.h"
#include "data/user/UserProgress.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "map/launch/MiniGameRunButton.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/lessons/UITrainerGameController.h"
#include "play/steps/Map.h"
#include "play/steps/Parents.h"

namespace Ruridid::Play {
namespace {

// The value has to match what EnterCode types, and the tools stay hidden while the settings lack
// it.
constexpr const char* kSettings = "debug.code: letmein\n";

bool HasTools(Player& player) {
    return player.CanTap(player.Object("DebugButton"));
}

// Each call flips the tools, so an odd number of calls leaves them on. The code goes in the
// address field and the message is not filled in; sending it reloads the map where an ordinary
// message would not.
void EnterCode(Player& player) {
    OpenFeedbackForm(player);
    FillField(player, "EmailField", "letmein");
    ExpectMapReload(player, [&] { player.Tap("FeedbackForm/Send"); });
    SettleOnMap(player);
}

void OpenTools(Player& player) {
    TapEagerly(player, "DebugButton");
    WaitForDialog(player, "DebugDialog");
}

/// Presses the slider at that share of its way, and gives the value that it takes.
int Slide(Player& player, const std::string& panel, float share) {
    const Rect track = player.Object(panel + "/Track").Get<UiRect>().WorldRect();
    // On a track 400 wide that starts at x = 100, a share of 0.05 presses at x = 120.
    player.TapAt(Player::ScreenPoint({track.min.x + track.Size().x * share, track.Center().y, 0}));
    // The value is read back from the slider, since the slider decides what a press comes to. Zero
    // fails, so a share must be large enough to leave the start of the track.
    const int value = int(player.Object(panel + "/Amount").Get<Slider>().GetValue());
    player.Expect(value > 0 && TextOf(player, panel + "/Value") == Format("{0}<sprite=0>", value),
                  "the slider to move");
    return value;
}

void PlayFinish(Player& player) {
    const std::string game = NextLessonGame(player);
    OpenLesson(player, game);
    player.Tap(
        player.The<UISelectedTrainerController>().FindTrainerGameController(game)->GetRunButton().GetButton().Object());
    player.WaitForScene(player.Service<GamesData>().GameById(game).scene);
    // Inside a game the same button brings up the finish dialog, not the map's tools.
    player.Tap("DebugButton");
    player.Tap("DebugFinish/Close");
    // Gives a scene change time to begin, or the check below would pass too early.
    player.Wait(1);
    player.Expect(!player.IsSwitching(), "a cancelled finish to leave the game running");
    TapEagerly(player, "DebugButton");
    player.Tap("DebugFinish/Quality2");
    WaitForDialog(player, "DebugFinish", "finish");
    TapEagerly(player, "DebugFinishButton");
    SettleOnMap(player);
    // The exact count holds because nothing before this step earns stars.
    player.Expect(Stars(player) == 2, "the game to be recorded with the chosen stars");
}

void PlayClock(Player& player) {
    player.Tap("MinusDay");
    player.Tap("MinusDay");
    // The shift is shown without a sign, although the clock went back.
    player.Expect(TextOf(player, "Clock/Shift/Value") == "2 д. 00 ч. 00 мин.", "the shift to be shown");
    player.Tap("PlusDay");
    player.Tap("NextDay");
    // Two days back and one forward leave the clock on the 14th, whose next midnight opens the
    // 15th, so the run has to start on 15 January 2024.
    player.Expect(TextOf(player, "Clock/Now/Value") == "15.01.2024 00:00:00", "the clock to jump to midnight");
}

void PlayStars(Player& player) {
    // Each slider is read on its own panel, so it does not matter which of the two is pressed
    // first.
    const int stars = Slide(player, "FreeStars", 0.05f) + Slide(player, "LessonStars", 0.02f);
    auto& status = player.Object("RewardStatus").Get<Dropdown>();
    player.Tap(status.Object());
    player.Wait(0.3f);
    player.Shot("tools");
    // Index 1 is the second entry, which has to be the Unpacked status checked at the end.
    player.Tap(status.Items().at(1)->Object());
    ExpectMapReload(player, [&] { player.Tap("GiveButton"); });
    SettleOnMap(player);
    const UserProgress& progress = player.Service<UserProgressConfig>().GetUserData();
    // The total is the sliders' sum alone: the two stars from PlayFinish are replaced, not added
    // to.
    player.Expect(Stars(player) == stars && progress.GetStars(StarsType::Applied) == stars, "the stars to be given");
    player.Expect(progress.GetRewards().at(0)->GetStatus() == UserRewardStatus::Unpacked,
                  "the first reward to get the chosen status");
}

void PlayDebugTools(Player& player) {
    player.UseSettings(kSettings);
    LaunchToMap(player);
    player.Expect(!HasTools(player), "no tools before the code");
    EnterCode(player);
    player.Expect(HasTools(player), "the code to show the tools");
    player.Shot("map");
    EnterCode(player);
    player.Expect(!HasTools(player), "the code to hide them again");
    EnterCode(player);

    // The switch itself is remembered: once the settings have the code again, the tools return
    // without another EnterCode.
    player.UseSettings("");
    LaunchToMap(player);
    player.Expect(!HasTools(player), "no tools while the settings have no code");
    player.UseSettings(kSettings);
    LaunchToMap(player);

    PlayFinish(player);
    OpenTools(player);
    PlayClock(player);
    PlayStars(player);

    OpenTools(player);
    const TimeSpan shift = player.Service<UserDateTimeConfig>().GetUserData().GetOffset();
    ExpectMapReload(player, [&] { player.Tap("WipeButton"); });
    // With the progress gone, the map starts with the questionnaire again.
    WaitForDialog(player, "GenderQuestion");
    player.Expect(Stars(player) == 0 && player.Service<UserDateTimeConfig>().GetUserData().GetOffset() == shift,
                  "the wipe to take the progress and leave the clock");
    LaunchToMap(player);
    player.Expect(HasTools(player), "debug mode to outlast the wipe");
}

const Listed kDebugTools("debug-tools", PlayDebugTools);

} // namespace
} // namespace Ruridid::Play
