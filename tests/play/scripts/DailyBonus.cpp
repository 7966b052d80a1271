/*
 * Plays the daily gifts from the first to the seventh, relaunching with the clock moved on to
 * reach each new day. The first gift has to wait for a second finished lesson game, and later ones
 * for a new calendar day. A relaunch must leave the gift on offer before TakeBonus is called,
 * because TakeBonus only checks and opens what is already showing.
 */
#include "core/animation/BoolAnimator.h"
#include "data/user/UserProgress.h"
#include "map/scenario/GameMapScenario.h"
#include "play/steps/Map.h"
#include "play/steps/Parents.h"
#include "services/bonus/DailyBonusConfig.h"
#include "services/bonus/DailyBonusController.h"

namespace Ruridid::Play {
namespace {

using namespace std::chrono_literals;

/// Lets an arrival run to its end, and says whether it brought a bonus.
bool IsOffered(Player& player) {
    player.WaitForScene("game-map");
    player.WaitUntil("the arrival to end", [&] { return player.The<GameMapScenario>().IsFinished(); });
    return OfferedDailyBonus(player) != nullptr;
}

// The shifts add up over a run: each relaunch starts from the clock the last one left.
bool IsOfferedAfter(Player& player, std::chrono::seconds later) {
    player.Launch({}, later);
    return IsOffered(player);
}

// Days count from 1, so the prize is read at index day - 1.
void TakeBonus(Player& player, int day) {
    const std::string window = Format("DailyBonus/Day{0}", day);
    const int before = Stars(player);
    const int prize = Configs::Load<DailyBonusConfig>("config/daily-bonus").GetStarsPerDay().at(size_t(day - 1));
    player.Expect(OfferedDailyBonus(player) == &player.Object(window), Format("the gift of day {0}", day));
    player.Expect(TextOf(player, window + "/Count") == Format("x{0}", prize), "the window to show its stars");
    player.Wait(1.5f);
    if (day == 1 || day == 4)
        player.Shot("offer");
    if (player.IsClumsy()) {
        const SceneObject& today = player.Object(window);
        // The taps keep off today's gift, so the offer and the star count must both come through
        // unchanged.
        player.Monkey(player.IsMonkey() ? 5 : 1, {}, [&](const SceneObject& hit) { return hit.IsWithin(today); });
        player.Expect(OfferedDailyBonus(player) && Stars(player) == before, "the other days to give nothing");
    }

    player.Expect(player.Object("BonusFinger/TutorialLoop").Get<BoolAnimator>().BoolValue(), "the finger to point");
    const Vec2 finger = Player::ScreenPoint(player.Object("BonusFinger/TutorialAnchor"));
    player.TapAt(finger);
    // A second tap on the same spot must not pay twice, which the exact sum at the end would show.
    if (player.Slips())
        player.TapAt(finger);
    player.Wait(0.8f);
    if (day == 4)
        player.Shot("opening");
    // Waits for any change, not for the right sum, so that a wrong prize fails the check below and
    // not this wait.
    player.WaitUntil("the gift to be given", [&] { return Stars(player) != before; }, 5);
    SettleOnMap(player);
    const UserProgress& progress = player.Service<UserProgressConfig>().GetUserData();
    player.Expect(Stars(player) == before + prize && progress.GetStars(StarsType::Applied) == before + prize,
                  "the day's stars to be added once, and to fly to the bar");
}

void PlayDailyBonus(Player& player) {
    LaunchToMap(player);
    AllowDailyBonus(true);
    PlayLessonGame(player, NextLessonGame(player));
    SettleOnMap(player);
    // The flag still being set shows that nothing was offered yet.
    player.Expect(Configs::Load<DailyBonusConfig>("config/daily-bonus").FirstShow(), "no bonus after one game");
    PlayLessonGame(player, NextLessonGame(player));
    player.WaitForScene("game-map");
    player.WaitUntil("the first bonus", [&] { return OfferedDailyBonus(player) != nullptr; });
    player.Expect(IsOfferedAfter(player, 1min), "a bonus that was not taken to be offered again");
    TakeBonus(player, 1);

    const TimeSpan untilMidnight = DateTime::Now().Date().AddDays(1) - DateTime::Now();
    // With midnight 10 hours away, this relaunch comes 9 hours 59 minutes later, still on the same
    // day, and the next one adds the last minute.
    player.Expect(!IsOfferedAfter(player, std::chrono::seconds(int(untilMidnight.TotalSeconds())) - 1min),
                  "no second bonus on the same day");
    player.Expect(IsOfferedAfter(player, 1min), "the next bonus from midnight");
    TakeBonus(player, 2);

    for (int day = 3; day <= 7; ++day) {
        // Day 3 comes after a gap of a whole week, which must neither skip a gift nor start the
        // count again.
        player.Expect(IsOfferedAfter(player, day == 3 ? 7 * 24h : 24h), "a bonus on a new day");
        TakeBonus(player, day);
    }
    player.Expect(!IsOfferedAfter(player, 24h), "no bonus after the last");
}

const Listed kDailyBonus("daily-bonus", PlayDailyBonus);

} // namespace
} // namespace Ruridid::Play
