#include "core/animation/BoolAnimator.h"
#include "data/user/ProgressRecords.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Story.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/tales/redhead/scenario1/RedHeadStoryScenario1.h"

namespace Ruridid::Play {
namespace {

bool IsMenuOpen(const Player& player) {
    return std::ranges::any_of(player.All<Story::StoryCloseViewMenu>(), &Story::StoryCloseViewMenu::Active);
}

bool IsDark(const Player& player) {
    return player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>().BoolValue();
}

/// The yard, opened from its reward with the next chapter earned too: on even seeds the dog is fed before the house
/// is entered, on odd ones the house comes first. Then on to the map.
void PlayRedRidingHood1(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "red-riding-hood-2"));
    OpenChapterFromReward(player, "red-riding-hood-1");
    player.Shot("start");
    player.Expect(StatusOf(player, "red-riding-hood-1") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    const bool houseFirst = player.Seed() % 2 == 1;
    const std::vector<std::string> prefer =
        houseFirst ? std::vector<std::string>{"Door", "Basket", "Mirror", "Dog"} : std::vector<std::string>{"Dog"};
    if (player.IsMonkey()) {
        // Into the house, then on and back while its close view is open: the next chapter and the yard again start
        // clean, with no darkness left over them.
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsMenuOpen(player); }, {"Door"});
        player.Shot("close-view-left");
        PageMidway(player, true, false);
        player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == 1; });
        player.Expect(!IsDark(player), "the next chapter to start without the house's darkness");
        PageMidway(player, false, false);
        player.WaitUntil("the yard again", [&] { return ShownChapter(player) == 0; });
        player.Expect(!IsDark(player) && !IsMenuOpen(player), "the yard to start again with its close view shut");
        player.Monkey(10, [&] { return !player.IsIn("red-riding-hood"); });
        // A leave dialog that the monkey opened and left open waits for an answer: play on.
        if (player.IsIn("red-riding-hood") && player.CanTap(player.Object("LeaveDialog/Cancel")))
            player.Tap("LeaveDialog/Cancel");
    }
    if (player.IsClumsy() && !player.IsMonkey()) {
        PageMidway(player, true);
        player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == 1; });
        player.Shot("next-chapter");
        PageMidway(player, false, false);
        player.WaitUntil("the yard again", [&] { return ShownChapter(player) == 0; });
        CancelLeaving(player);
    }
    bool sawBasket = false;
    PlayChapter(
        player, AllStoryGameMoves(),
        [&] {
            if (!player.All<Story::RedHeadStory::RedHeadStoryScenario1>().empty())
                sawBasket = player.The<Story::RedHeadStory::RedHeadStoryScenario1>().BasketReceived();
            return false;
        },
        prefer);
    player.Expect(player.IsMonkey() || sawBasket == houseFirst,
                  houseFirst ? "the house to be entered before the dog" : "the dog to be fed before the house");
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

void PlayBerries(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-berries");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kRedRidingHood1("red-riding-hood-1", PlayRedRidingHood1);
const Listed kBerries("story-berries", PlayBerries);

} // namespace Ruridid::Play
