/*
 * Plays two runs on the map: one for the promotion dialog and its button, one for the prompt to
 * rate. Both set up the links through the settings, then restart or reload the map and ask
 * ArrivalBrings whether the dialog came up on the way in. What decides the answer is the clock in
 * the first run and the number of unpacked rewards in the second. The checks lean on the days,
 * rewards and answers left by the ones before them, so their order matters.
 */
#include "data/user/UserProgress.h"
#include "data/user/UserPromos.h"
#include "map/scenario/GameMapScenario.h"
#include "play/steps/Guidance.h"
#include "play/steps/Map.h"
#include "play/steps/Parents.h"
#include "shell/scenes/ScenesSwitcher.h"

#include <fstream>

namespace Ruridid::Play {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLinks = "links.promo: https://example.org/app\nlinks.rate: https://example.org/rate\n";

/// Whether the dialog comes before the arrival ends.
bool ArrivalBrings(Player& player, std::string_view dialog) {
    player.WaitForScene("game-map");
    player.WaitUntil("the arrival to end",
                     [&] { return player.The<GameMapScenario>().IsFinished() || IsDialogShowing(player, dialog); });
    // Asked again because the wait also ends when the arrival finishes with no dialog.
    return IsDialogShowing(player, dialog);
}

bool IsPromotedAfter(Player& player, std::chrono::seconds later) {
    player.Launch({}, later);
    const bool isPromoted = ArrivalBrings(player, "Promo");
    // The answer is already taken, so a dialog that shows up only during this pause does not
    // count.
    player.Wait(0.5f);
    return isPromoted;
}

// Takes the text from "Crosspromo" up to the next quote, so the quote itself is left out. A line
// gives one name at most, lines without the word are skipped, and a journal that cannot be opened
// gives an empty list.
std::vector<std::string> PromoEvents(const Player& player) {
    std::vector<std::string> events;
    std::ifstream journal(player.DataFolder() / "analytics.jsonl");
    for (std::string line; std::getline(journal, line);)
        if (const size_t start = line.find("Crosspromo"); start != line.npos)
            events.push_back(line.substr(start, line.find('"', start) - start));
    return events;
}

void PlayPromotion(Player& player) {
    player.UseSettings(kLinks);
    LaunchToMap(player);
    player.Expect(!IsPromotedAfter(player, 0s), "no forced promotion before it is unlocked");
    player.Shot("button");
    player.Service<UserPromoConfig>().UnlockPromos();

    player.UseSettings("");
    // A day below zero means that no showing is stored. The start without a link must not use up
    // the day, or the forced promotion expected next would be held back.
    player.Expect(!IsPromotedAfter(player, 0s) && !player.CanTap(player.Object("PromoButton")) &&
                      player.Service<UserPromoConfig>().GetLastPromoShownDay() < 0,
                  "no promotion, and nothing stored, without a link");

    player.UseSettings(kLinks);
    player.Expect(IsPromotedAfter(player, 0s), "the promotion at the first start after the unlock");
    WaitForDialog(player, "Promo", "promotion");
    player.Tap("Promo/Close");
    player.Expect(!IsPromotedAfter(player, 1h), "one forced promotion a day");
    // The day passes without a restart, so the limit of one a day no longer holds the promotion
    // back and only the missing app start can. The launch after it adds no time and still counts
    // as the next day.
    WallClock::Current().Shift(24h);
    ExpectMapReload(player, [&] { player.Service<ScenesSwitcher>().LoadGameMap({}); });
    player.Expect(!ArrivalBrings(player, "Promo"), "no forced promotion but at the start of the app");
    player.Expect(IsPromotedAfter(player, 0s), "the promotion again on the next day");
    player.Tap("Promo/Close");
    SettleOnMap(player);

    const OpenedLinks links;
    TapEagerly(player, "PromoButton");
    TapEagerly(player, "Promo/Follow");
    // The whole list is compared, so a page opened twice by the eager taps fails as surely as a
    // wrong one.
    player.Expect(links.all == std::vector<std::string>{"https://example.org/app"}, "the store page to open once");
    // Two days are past the limit of one a day, so only the followed link can keep the dialog
    // away.
    player.Expect(!IsPromotedAfter(player, 48h) && player.CanTap(player.Object("PromoButton")),
                  "a followed promotion to keep only its button");
    // The two forced launches are the one after the unlock and the one a day later. Starts that
    // brought no dialog must add nothing.
    player.Expect(PromoEvents(player) == std::vector<std::string>{"CrosspromoForceLaunch", "CrosspromoForceLaunch",
                                                                  "CrosspromoButtonLaunch",
                                                                  "CrosspromoButtonConversion"},
                  "each launch and the conversion to be reported");
}

/// Comes back to the map as from the last of that many opened rewards.
bool IsAskedToRate(Player& player, size_t unpacked, const std::string& path = "Rewards/Stars") {
    auto& progress = player.Service<UserProgressConfig>();
    // The number is a total, not a step: each call begins again at the first rewarded one. At
    // least that many must be earned beforehand.
    for (size_t i = 0; i < unpacked; ++i)
        progress.Unpack(progress.GetUserData().GetRewardedRewards().at(i)->GetId());
    ExpectMapReload(player, [&] { player.Service<ScenesSwitcher>().LoadGameMap({path, ""}); });
    return ArrivalBrings(player, "RateUs");
}

void PlayRateUs(Player& player) {
    LaunchToMap(player);
    StoreStars(player, 90);
    player.Expect(!IsAskedToRate(player, 2), "no prompt without a page for rating");

    player.UseSettings(kLinks);
    LaunchToMap(player);
    // The same two rewards bring the prompt on the next line, so only the path makes the
    // difference.
    player.Expect(!IsAskedToRate(player, 2, "Games/Minigames"), "no prompt away from the rewards");
    player.Expect(IsAskedToRate(player, 2), "the prompt after two rewards");
    WaitForDialog(player, "RateUs", "prompt");
    TapEagerly(player, "RateUs/Close");

    // The last prompt came at 2, so 4 is two rewards on and 5 is three. The case of 4 has to run
    // first, since unpacking cannot be taken back here.
    player.Expect(!IsAskedToRate(player, 4) && IsAskedToRate(player, 5), "the next prompt three rewards later");
    player.Tap("RateUs/Complain");
    PassParentalGate(player);
    player.Tap("FeedbackForm/Close");

    player.Expect(IsAskedToRate(player, 8), "a no to leave the prompts on");
    const OpenedLinks links;
    player.Tap("RateUs/Rate");
    player.Expect(links.all == std::vector<std::string>{"https://example.org/rate"}, "the rating page to open");
    LaunchToMap(player);
    // 11 is again three past the prompt at 8, so only the answer given can hold it back. The
    // button in the settings must still open the dialog.
    player.Expect(!IsAskedToRate(player, 11), "a yes to end the prompts for good");
    OpenSettings(player);
    player.Tap("RateButton");
    WaitForDialog(player, "RateUs");
}

const Listed kPromotion("promotion", PlayPromotion);
const Listed kRateUs("rate-us", PlayRateUs);

} // namespace
} // namespace Ruridid::Play
