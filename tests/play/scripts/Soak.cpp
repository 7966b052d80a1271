#include "data/catalogue/GamesData.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "play/steps/Course.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Wardrobe.h"
#include "shell/scenes/ScenesSwitcher.h"

#include <iostream>

namespace Ruridid::Play {
namespace {

using namespace std::chrono_literals;

template <class List>
const auto& Pick(Player& player, const List& list) {
    return list[size_t(player.Dice().Range(0, int(list.size())))];
}

void EnterAnyGame(Player& player) {
    const MinigameData& game = *Pick(player, player.Service<GamesData>().GetAllGames());
    const ContentIndex index = player.Service<UserProgressConfig>().GetContentIndex(game.contentIndexId);
    player.Service<ScenesSwitcher>().LoadMiniGame(
        game.scene,
        {game.id, game.minigame, game.database, game.GetLettersValues(), index, game.category->mode, game.mode});
}

/// Random taps alone would seldom get far from the first screen, so each spell begins somewhere else.
void GoSomewhere(Player& player) {
    switch (player.Dice().Range(0, 12)) {
        case 0: Restart(player, std::chrono::hours(player.Dice().Range(-30, 60))); break;
        case 1:
            player.Service<UserProgressConfig>().AddBonusStars(player.Dice().Range(1, 40));
            Restart(player);
            break;
        case 2: PlayNextLessonGame(player); break;
        case 3: OpenMenu(player, "Games/Trainer/All"); break;
        case 4: OpenRewards(player, "Audio"); break;
        case 5: TapReward(player, Pick(player, player.Service<RewardsOrder>().GetRewardOrder()).reward->id); break;
        case 6: TapBook(player, Pick(player, std::array{"forest", "sea", "farm"})); break;
        case 7:
            OpenMenu(player, "Games/Minigames");
            Wardrobe::Enter(player);
            break;
        case 8:
            OpenMenu(player, "Games/Minigames");
            player.Tap("GearButton");
            break;
        default: EnterAnyGame(player);
    }
}

/// Spells of random input all over the app. After each there must still be a way back to the map.
template <int kMinutes>
void PlaySoak(Player& player) {
    long long frames = 0;
    const Tracked counting;
    player.frameEnded += Bind(&counting, [&] { ++frames; });
    Restart(player);
    // The frames are counted by the listener above.
    while (frames < kMinutes * 3600LL) { // NOLINT(bugprone-infinite-loop)
        GoSomewhere(player);
        player.Monkey(player.Dice().Range(5.f, 60.f));
        FindWayToMap(player);
    }
}

/// From the map into a game and back, a hundred times after thirty to meet every game, and prints how much memory that
/// took.
void PlayRoundTrips(Player& player) {
    LaunchToMap(player);
    const auto travel = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            EnterAnyGame(player);
            player.WaitUntil("the game", [&] { return !player.IsSwitching(); });
            player.Wait(1);
            FindWayToMap(player);
        }
        return Meter::ResidentMb();
    };
    const double before = travel(30), after = travel(100);
    std::cout << Format("growth_mb {0:0.0}\n", after - before);
}

const Listed kSoak("soak", PlaySoak<120>), kShortSoak("soak-short", PlaySoak<6>);
const Listed kRoundTrips("round-trips", PlayRoundTrips);

} // namespace
} // namespace Ruridid::Play
