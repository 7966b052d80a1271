#include "core/animation/BoolAnimator.h"
#include "data/user/ProgressRecords.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Story.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/tales/redhead/scenario1/RedHeadStoryScenario1.h"
#include "story/tales/redhead/scenario3/RedHeadStoryScenario3.h"

namespace Ruridid::Play {
namespace {

bool IsMenuOpen(const Player& player) {
    return std::ranges::any_of(player.All<Story::StoryCloseViewMenu>(), &Story::StoryCloseViewMenu::Active);
}

bool IsDark(const Player& player) {
    return player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>().BoolValue();
}

/// Plays the chapter up to its open close view, then pages on and back while it is open: the next chapter, and this
/// one again, start clean, with no darkness left over them. Then the monkey has its go.
void PageOutOfTheCloseView(Player& player, int chapter, const std::vector<std::string>& prefer) {
    PlayChapter(player, AllStoryGameMoves(), [&] { return IsMenuOpen(player); }, prefer);
    player.Shot("close-view-left");
    PageMidway(player, true, false);
    player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == chapter + 1; });
    player.Expect(!IsDark(player), "the next chapter to start without the close view's darkness");
    PageMidway(player, false, false);
    player.WaitUntil("the chapter again", [&] { return ShownChapter(player) == chapter; });
    player.Expect(!IsDark(player) && !IsMenuOpen(player), "the chapter to start again with its close view shut");
    player.Monkey(10, [&] { return !player.IsIn("red-riding-hood"); });
    // A leave dialog that the monkey opened and left open waits for an answer: play on.
    if (player.IsIn("red-riding-hood") && player.CanTap(player.Object("LeaveDialog/Cancel")))
        player.Tap("LeaveDialog/Cancel");
}

/// On in the middle of a line, and back: the chapter starts again from its beginning.
void PageOnAndBackMidPhrase(Player& player, int chapter) {
    PageMidway(player, true);
    player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == chapter + 1; });
    player.Shot("next-chapter");
    PageMidway(player, false, false);
    player.WaitUntil("the chapter again", [&] { return ShownChapter(player) == chapter; });
    CancelLeaving(player);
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
    if (player.IsMonkey())
        PageOutOfTheCloseView(player, 0, {"Door"});
    if (player.IsClumsy() && !player.IsMonkey())
        PageOnAndBackMidPhrase(player, 0);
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

/// Granny's house in the forest, opened from its reward with the last chapter earned too, through the berry game and
/// both searches with the wizard's eye, and on to the map.
void PlayRedRidingHood2(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "red-riding-hood-3"));
    OpenChapterFromReward(player, "red-riding-hood-2");
    player.Shot("start");
    player.Expect(StatusOf(player, "red-riding-hood-2") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    if (player.IsMonkey())
        PageOutOfTheCloseView(player, 1, {"Door", "Crow", "Bush", "Rope"});
    if (player.IsClumsy() && !player.IsMonkey())
        PageOnAndBackMidPhrase(player, 1);
    // On odd seeds the woodpile first, then straight into the house; on even ones whatever the child likes.
    const std::vector<std::string> prefer =
        player.Seed() % 2 ? std::vector<std::string>{"Woodpile", "Door"} : std::vector<std::string>{};
    PlayChapter(player, AllStoryGameMoves(), {}, prefer);
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

bool IsSweeping(const Player& player) {
    const auto brooms = player.All<Story::RedHeadStory::Scenario3::RedHeadStoryBroomAnimator>();
    return !brooms.empty() && brooms.front()->GetAnimator().GetCurrentStateName(0) != "BroomHidden";
}

/// Granny's room, opened from its reward, tidied, swept, through the shards game to the troll's visit and on to the
/// map. Clumsily it pages back and on again while the broom sweeps; the monkey does so from the open close view.
void PlayRedRidingHood3(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "red-riding-hood-3"));
    OpenChapterFromReward(player, "red-riding-hood-3");
    player.Shot("start");
    player.Expect(StatusOf(player, "red-riding-hood-3") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    const auto backAndOn = [&](std::string_view stage) {
        player.Shot(stage);
        PageMidway(player, false, false);
        player.WaitUntil("the chapter before", [&] { return ShownChapter(player) == 1; });
        player.Expect(!IsDark(player), "the chapter before to start without darkness");
        PageMidway(player, true, false);
        player.WaitUntil("the room again", [&] { return ShownChapter(player) == 2; });
        player.Expect(!IsDark(player) && !IsSweeping(player), "the room to start again, with the broom in its corner");
    };
    if (player.IsMonkey()) {
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsMenuOpen(player); }, {"Trunk"});
        backAndOn("close-view-left");
        player.Monkey(10, [&] { return !player.IsIn("red-riding-hood"); });
        if (player.IsIn("red-riding-hood") && player.CanTap(player.Object("LeaveDialog/Cancel")))
            player.Tap("LeaveDialog/Cancel");
    } else if (player.IsClumsy()) {
        PlayChapter(player, AllStoryGameMoves(), [&] { return IsSweeping(player); });
        backAndOn("sweeping-left");
    }
    // On odd seeds the portrait first, so that the trunk gives the shard after it; on even ones the trunk first.
    const std::vector<std::string> prefer =
        player.Seed() % 2 ? std::vector<std::string>{"PortraitFrame"} : std::vector<std::string>{"Trunk"};
    if (!player.IsMonkey()) {
        // The friends together, and then the troll's visit.
        PlayChapter(
            player, AllStoryGameMoves(),
            [&] { return player.Object("Granny").Get<Story::StoryHero>().Visible() && !player.IsSpeaking(); }, prefer);
        player.Shot("friends");
        PlayChapter(player, AllStoryGameMoves(),
                    [&] { return player.Object("Troll/Figure").IsActive() && player.IsSpeaking(); });
        player.Shot("troll");
    }
    PlayChapter(player, AllStoryGameMoves(), {}, prefer);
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
const Listed kRedRidingHood2("red-riding-hood-2", PlayRedRidingHood2);
const Listed kRedRidingHood3("red-riding-hood-3", PlayRedRidingHood3);
const Listed kBerries("story-berries", PlayBerries);

} // namespace Ruridid::Play
