#include "core/animation/BoolAnimator.h"
#include "data/user/ProgressRecords.h"
#include "engine/animation/Animator.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Story.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Play {
namespace {

bool IsDark(const Player& player) {
    return player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>().BoolValue();
}

bool IsArmed(const Player& player, std::string_view name) {
    for (const Story::StoryClickableHighlightingObject* object : player.All<Story::StoryClickableHighlightingObject>())
        if (object->Object().Name() == name && object->IsWaiting())
            return true;
    return false;
}

bool IsGameShown(const Player& player) {
    for (const Story::MiniGames::StoryMiniGameBranch* game : player.All<Story::MiniGames::StoryMiniGameBranch>())
        if (game->Object().Get<BoolAnimator>().BoolValue())
            return true;
    return false;
}

/// The hut, opened from its reward with the next chapter earned too. On even seeds the old lady is greeted first, on
/// odd ones the washtub is looked at first; pictures of the fork, the tools, the close view, the game and the end. The
/// clumsy page on and back while the tools wait, and find the hut clean.
void PlayFisherman1(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "fisherman-2"));
    OpenChapterFromReward(player, "fisherman-1");
    player.Shot("start");
    player.Expect(StatusOf(player, "fisherman-1") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    if (player.IsMonkey()) {
        player.Monkey(20, [&] { return !player.IsIn("fisherman"); });
    } else {
        const std::vector<std::string> first =
            player.Seed() % 2 ? std::vector<std::string>{"Washtub"} : std::vector<std::string>{"OldLady"};
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsArmed(player, "OldLady"); });
        player.Shot("fork");
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsArmed(player, "Broom"); }, first);
        player.Wait(0.5f);
        player.Shot("tools");
        if (player.IsClumsy()) {
            PageMidway(player, true, false);
            player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == 1; });
            PageMidway(player, false, false);
            player.WaitUntil("the hut again", [&] { return ShownChapter(player) == 0; });
            ExpectCleanPage(player);
            CancelLeaving(player);
        }
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsDark(player) && IsArmed(player, "Mirror"); });
        player.Wait(0.5f);
        player.Shot("menu");
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsGameShown(player); });
        player.Wait(1);
        player.Shot("game");
        PlayChapter(player, AllStoryGameMoves(), [&] { return !IsGameShown(player) && !IsDark(player); });
        player.Wait(1);
        player.Shot("end");
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

/// The beach, opened from its reward with the next chapter earned too. On even seeds the seagull and the tree are
/// tapped before the seine, and the tree before the seagull once more; on odd ones the seine first. Pictures of the
/// forks, the tree game, the trip to the boat, the close view and the end; the clumsy page on and back while the
/// seagull and the crab are in the boat, and find the beach clean.
void PlayFisherman2(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "fisherman-3"));
    OpenChapterFromReward(player, "fisherman-2");
    player.Shot("start");
    player.Expect(StatusOf(player, "fisherman-2") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    // The seagull sits in the boat once its trip there is over and the one back has not begun.
    const auto inBoat = [&] {
        const SceneObject* seagull = World::Current().SceneRoot().FindDescendant("Seagull");
        return seagull && seagull->FindDescendant("Trip")->Get<Animator>().GetCurrentStateName() == "AtBoat" &&
               seagull->FindDescendant("Figure")->Get<Animator>().GetCurrentStateName() == "Away";
    };
    if (player.IsMonkey()) {
        player.Monkey(20, [&] { return !player.IsIn("fisherman"); });
    } else {
        // The clumsy tap about on their own, and may end a fork before the remark is asked for.
        const bool even = player.Seed() % 2 == 0 && !player.IsClumsy();
        // A remark that stays in its fork: tapped once, said, and the fork offered again.
        const auto remark = [&](const char* name) {
            player.WaitUntil(name, [&] { return IsArmed(player, name); });
            player.Tap(name);
            player.Wait(0.5f);
            player.WaitUntil("the fork again", [&] { return !player.IsSpeaking() && IsArmed(player, name); });
        };
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsArmed(player, "Seine"); });
        player.Shot("fork");
        if (even) {
            remark("Seagull");
            remark("Tree");
        }
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsArmed(player, "Crab"); }, {"Seine"});
        player.Wait(0.5f);
        player.Shot("seagull-fork");
        if (even)
            remark("Tree");
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsGameShown(player); }, {even ? "Crab" : "Seagull"});
        player.Wait(1.5f);
        player.Shot("game");
        PlayChapter(player, AllStoryGameMoves(), [&] { return !IsGameShown(player) && inBoat(); });
        player.Wait(0.3f);
        player.Shot("boat");
        if (player.IsClumsy()) {
            PageMidway(player, true, false);
            player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == 2; });
            PageMidway(player, false, false);
            player.WaitUntil("the beach again", [&] { return ShownChapter(player) == 1; });
            ExpectCleanPage(player);
            player.Expect(!inBoat(), "the seagull and the crab to be back home on a new page");
            CancelLeaving(player);
        } else {
            PlayChapter(player, AllStoryGameMoves(), [&] { return IsDark(player) && IsArmed(player, "Mirror"); });
            player.Wait(0.5f);
            player.Shot("menu");
            PlayChapter(player, AllStoryGameMoves(), [&] { return !IsDark(player) && !player.IsSpeaking(); });
            player.Wait(0.5f);
            player.Shot("end");
        }
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kFisherman1("fisherman-1", PlayFisherman1);
const Listed kFisherman2("fisherman-2", PlayFisherman2);

} // namespace Ruridid::Play
