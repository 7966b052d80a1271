#include "data/user/ProgressRecords.h"
#include "engine/physics/Collider.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Story.h"
#include "story/engine/objects/StoryHero.h"
#include "story/tales/fisherman/scenario3/FishermanScenario3.h"

namespace Ruridid::Play {
namespace {

using Story::Fisherman::Scenario3::FishermanStoryOctopusArenaController;
using Story::Fisherman::Scenario3::FishermanStoryOctopusWaypoint;

/// The spot where the octopus can be caught this moment, if any.
FishermanStoryOctopusWaypoint* LiveSpot(const Player& player) {
    for (FishermanStoryOctopusArenaController* arena : player.All<FishermanStoryOctopusArenaController>())
        for (const Ref<FishermanStoryOctopusWaypoint>& spot : arena->Waypoints())
            if (spot->Collider().IsEnabled())
                return spot.Get();
    return nullptr;
}

/// Catches the octopus wherever it comes up until the game is won. A clumsy child first lets it get away: taps the
/// sea where it is not and waits too long, which counts nothing, and then catches it all the same.
void PlayOctopusFight(Player& player) {
    auto& arena = player.The<FishermanStoryOctopusArenaController>();
    bool missed = !player.IsClumsy();
    player.Shot("fight");
    while (arena.RoundsCompleted() < arena.Rounds()) {
        player.WaitUntil("the octopus to come up", [&] {
            return LiveSpot(player) || arena.RoundsCompleted() >= arena.Rounds() || !player.IsIn("fisherman");
        });
        FishermanStoryOctopusWaypoint* spot = LiveSpot(player);
        if (!spot)
            return;
        const int caught = arena.RoundsCompleted();
        if (!std::exchange(missed, true)) {
            for (const Ref<FishermanStoryOctopusWaypoint>& other : arena.Waypoints())
                if (other.Get() != spot) {
                    player.TapAt(Player::ScreenPoint(other->Collider().WorldBounds().Center()));
                    break;
                }
            player.Shot("fight-miss");
            player.WaitUntil("the octopus to dive again", [&] { return !spot->Collider().IsEnabled(); });
            player.Expect(arena.RoundsCompleted() == caught, "a tap beside the octopus and a wait to catch nothing");
            continue;
        }
        player.Wait(player.IsClumsy() ? 0.15f : 0.5f);
        player.TryTap(spot->Object());
        player.WaitAtMost(3, [&] { return !spot->Collider().IsEnabled(); });
    }
}

/// The sea castle, opened from its reward: the octopus's game of catch, the shard in the castle, the shards game and
/// the old couple at the end of the tale, then back to the map.
void PlayFisherman3(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "fisherman-3"));
    OpenChapterFromReward(player, "fisherman-3");
    player.Shot("start");
    player.Expect(StatusOf(player, "fisherman-3") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    if (player.IsMonkey())
        player.Monkey(20, [&] { return !player.IsIn("fisherman") || LiveSpot(player); });
    bool shotEnd = false, shotOctopus = false;
    const auto octopusSpeaking = [&] {
        return !shotOctopus && player.The<Story::Fisherman::Scenario3::FishermanStoryOctopus>()
                                   .Object()
                                   .Get<Story::StoryHeroSpeaker>()
                                   .IsSpeaking();
    };
    const auto ending = [&] {
        for (Story::StoryHero* hero : player.All<Story::StoryHero>())
            if (hero->Object().Name() == "OldCouple" && hero->Visible())
                return true;
        return false;
    };
    // The monkey may have left the leave question open, which holds the castle back.
    do
        player.WaitUntil("the castle to be shown", [&] {
            return IsChapterPlaying(player) || !player.IsIn("fisherman") || IsLeaveDialogShowing(player);
        });
    while (CloseLeaveDialog(player));
    while (player.IsIn("fisherman") && ShownChapter(player) == 2) {
        PlayChapter(player, AllStoryGameMoves(),
                    [&] { return LiveSpot(player) || octopusSpeaking() || (!shotEnd && ending()); });
        if (octopusSpeaking()) {
            player.Wait(0.5f);
            player.Shot("octopus");
            shotOctopus = true;
        }
        if (!shotEnd && ending()) {
            player.Wait(0.6f);
            player.Shot("end");
            shotEnd = true;
        }
        if (LiveSpot(player))
            PlayOctopusFight(player);
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || shotEnd, "the old couple to be shown at the end");
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kFisherman3("fisherman-3", PlayFisherman3);

} // namespace Ruridid::Play
