#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "data/user/ProgressRecords.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Story.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Play {
namespace {

bool IsDark(const Player& player) {
    return player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>().BoolValue();
}

/// The mill, opened from its reward with the next chapter earned too, played to its end and on to the map.
void PlayPussInBoots1(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "puss-in-boots-2"));
    OpenChapterFromReward(player, "puss-in-boots-1");
    player.Shot("start");
    player.Expect(StatusOf(player, "puss-in-boots-1") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    if (player.IsClumsy() && !player.IsMonkey()) {
        // On and back while the close view is open: the mill starts again from the beginning, with no darkness,
        // eye or raised hero left over.
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsDark(player); });
        player.Shot("menu-paged");
        PageMidway(player, true, false);
        player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == 1; });
        PageMidway(player, false, false);
        player.WaitUntil("the mill again", [&] { return ShownChapter(player) == 0; });
        player.Expect(!IsDark(player), "the darkness of the close view to be gone");
        CancelLeaving(player);
    }
    if (player.IsMonkey())
        player.Monkey(20, [&] { return !player.IsIn("puss-in-boots"); });
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

/// The river, opened from its reward. Clumsily it pages on and back while the hero is sad about the skirt: the
/// chapter starts again with the hero's face as it was.
void PlayPussInBoots2(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "puss-in-boots-3"));
    OpenChapterFromReward(player, "puss-in-boots-2");
    player.Shot("start");
    player.Expect(StatusOf(player, "puss-in-boots-2") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    if (player.IsClumsy() && !player.IsMonkey()) {
        const auto sad = [&] {
            return player.The<Story::StoryHeroEmotions>().Object().Get<StateIndexAnimator>().GetStateIndex() == 2;
        };
        PlayChapter(player, AllStoryGameMoves(), sad);
        if (sad()) {
            player.Shot("sad");
            PageMidway(player, true, false);
            player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == 2; });
            PageMidway(player, false, false);
            player.WaitUntil("the river again", [&] { return ShownChapter(player) == 1; });
            player.Wait(3.5f);
            player.Expect(!sad(), "the hero's sad look to have ended with the chapter");
            player.Expect(!IsDark(player), "the darkness of the close view to be gone");
        }
    }
    if (player.IsMonkey())
        player.Monkey(20, [&] { return !player.IsIn("puss-in-boots"); });
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    witness.ExpectNoTalkingOver();
}

/// The castle, opened from its reward, played through the shards game to the end of the tale and back to the map.
void PlayPussInBoots3(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "puss-in-boots-3"));
    OpenChapterFromReward(player, "puss-in-boots-3");
    player.Shot("start");
    player.Expect(StatusOf(player, "puss-in-boots-3") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    if (player.IsMonkey())
        player.Monkey(20, [&] { return !player.IsIn("puss-in-boots"); });
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

void PlayFishing(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-fishing");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

void PlayMap(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-map");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kPussInBoots1("puss-in-boots-1", PlayPussInBoots1);
const Listed kPussInBoots2("puss-in-boots-2", PlayPussInBoots2);
const Listed kPussInBoots3("puss-in-boots-3", PlayPussInBoots3);
const Listed kMap("story-map", PlayMap);
const Listed kFishing("story-fishing", PlayFishing);

} // namespace Ruridid::Play
