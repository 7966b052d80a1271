#include "play/steps/Course.h"

#include "data/catalogue/GamesData.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "map/lessons/RuntimeTrainers.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Voices.h"
#include "play/steps/Wardrobe.h"

#include <iostream>

namespace Ruridid::Play {
namespace {

/// Prints the stars whenever they have changed, for tests/window/kill.
class StarsWitness : public Tracked {
public:
    explicit StarsWitness(Player& player) : _player(player) { player.frameEnded += Bind(this, &StarsWitness::OnFrame); }

private:
    void OnFrame() {
        const int stars = _player.Service<UserProgressConfig>().GetUserData().GetRewardedStars();
        if (std::exchange(_stars, stars) != stars)
            std::cout << "stars " << stars << std::endl;
    }

    Player& _player;
    int _stars = -1;
};

int RewardedStars(const Player& player) {
    return player.Service<UserProgressConfig>().GetUserData().GetRewardedStars();
}

/// A child who answers wrong ends the course with fewer stars than the careful one: like a child, it plays free games,
/// each while it still gives stars, until it can afford the dearest costume.
void EarnTheDearestCostume(Player& player) {
    int dearest = 0;
    for (const auto& skin : Wardrobe::Skins(player).GetDatabase().GetStarsSkins())
        dearest = std::max(dearest, skin->GetPrice());
    for (const auto& category : player.Service<GamesData>().GetVisibleCategories())
        for (const auto& game : category->GetMinigames())
            while (RewardedStars(player) < dearest && StarsOf(player, game->id) < game->starsLimit) {
                const int before = StarsOf(player, game->id);
                PlayFreeGame(player, game->id);
                SettleOnMap(player);
                if (StarsOf(player, game->id) == before)
                    break;
            }
    player.Expect(RewardedStars(player) >= dearest, Format("{0} stars for every costume", dearest));
}

/// Every game on the free play shelves is played once from there, as a child who looks round would.
void PlayEveryFreeGame(Player& player) {
    for (const auto& category : player.Service<GamesData>().GetVisibleCategories())
        for (const auto& game : category->GetMinigames()) {
            PlayFreeGame(player, game->id);
            SettleOnMap(player);
        }
}

void WearEverySkin(Player& player) {
    OpenMenu(player, "Games/Minigames");
    Wardrobe::Enter(player);
    const auto& database = Wardrobe::Skins(player).GetDatabase();
    for (const auto& skin : database.GetStarsSkins())
        Wardrobe::Wear(player, skin->GetId());
    for (const auto& skin : database.GetExtraSkins())
        Wardrobe::Wear(player, skin->GetId());
    FindWayToMap(player);
}

/// Goes on from wherever the data folder has come to.
void PlayCourse(Player& player) {
    const StarsWitness stars(player);
    const VoiceWitness voices(player);
    Restart(player);
    for (int games = 1; !IsCourseComplete(player); ++games) {
        PlayNextLessonGame(player);
        if (games % 4 == 0)
            OpenEarnedRewards(player);
        if (games % 17 == 0)
            Restart(player, std::chrono::minutes(10));
    }
    OpenEarnedRewards(player);
    PlayEveryFreeGame(player);
    EarnTheDearestCostume(player);
    OpenEarnedRewards(player);
    PlayEveryChapterFromItsBook(player);
    WearEverySkin(player);

    Restart(player);
    player.Shot("finished");
    const auto& lessons = player.Service<RuntimeTrainers>().Trainers();
    player.Expect(lessons.size() == 33 && std::ranges::all_of(lessons, &RuntimeTrainer::IsTrainerComplete),
                  "all 33 lessons to be complete");
    for (const RewardOrderData& entry : player.Service<RewardsOrder>().GetRewardOrder())
        player.Expect(
            StatusOf(player, entry.reward->id) >=
                (entry.reward->type == RewardType::Sticker ? UserRewardStatus::Completed : UserRewardStatus::Unpacked),
            Format("the reward {0} to be opened", entry.reward->id));
    voices.ExpectNoTalkingOver();
}

const Listed kCourse("course", PlayCourse);

} // namespace
} // namespace Ruridid::Play
