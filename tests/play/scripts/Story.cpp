#include "play/steps/Story.h"
#include "core/animation/BoolAnimator.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProfile.h"
#include "data/user/UserProgress.h"
#include "engine/assets/Assets.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "story/engine/chapter/StoryBook.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Play {
namespace {

using Status = UserRewardStatus;

/// Every tale has a book scene of its own by now, so the app just launched is given one whose book is the placeholder.
void LeaveCinderellaUntold() {
    Assets::Current().Provide("scenes/cinderella.yaml", "use: templates/story/placeholder\ntale: cinderella\n"
                                                        "chapters: [cinderella-1, cinderella-2, cinderella-3]\n");
}

void PlayPlaceholder(Player& player) {
    LaunchToMap(player);
    // A tale that is not told yet.
    const std::string first = "cinderella-1";
    GrantStars(player, PriceOf(player, first));
    LeaveCinderellaUntold();
    OpenRewards(player, "Stories");
    player.Shot("shelf");
    OpenChapterFromReward(player, first);
    player.Wait(1.5f);
    player.Shot("placeholder");
    player.Expect(StatusOf(player, first) == Status::Unpacked, "the chapter to be unpacked on the way");
    if (player.IsClumsy())
        CancelLeaving(player);
    if (player.IsMonkey())
        player.Monkey(10, [&] { return player.IsSwitching(); });
    if (!player.IsSwitching()) {
        // The monkey may have left the leave question open over the button.
        CloseLeaveDialog(player);
        player.Tap("Done");
    }
    SettleOnMap(player);
    player.Expect(MenuPath(player) == "Rewards/Stars", "a story opened from its reward to come back to the strip");
    // The monkey may have left by the home button instead.
    player.Expect(player.IsMonkey() || StatusOf(player, first) == Status::Completed, "the chapter to be read");

    // From the book: choosing its second chapter unpacks every chapter of it that is earned.
    GrantStars(player, PriceOf(player, "cinderella-3"));
    LeaveCinderellaUntold();
    player.Expect(StatusOf(player, "cinderella-2") < Status::Unpacked, "the second chapter to be still wrapped");
    OpenChapterFromBook(player, "cinderella", 1);
    for (const char* chapter : {"cinderella-2", "cinderella-3"})
        player.Expect(StatusOf(player, chapter) >= Status::Unpacked, Format("{0} to be unpacked by the book", chapter));
    player.Wait(1);
    player.Tap("Done");
    SettleOnMap(player);
    player.Shot("back-to-book");
    player.Expect(MenuPath(player) == "Rewards/Stories", "a story opened from its book to come back to its shelf");
    player.Expect(StatusOf(player, "cinderella-2") == Status::Completed, "the chosen chapter to be read");
    player.Expect(StatusOf(player, "cinderella-3") == Status::Unpacked, "the next one to wait unread");
}

void PlaySample(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-sample");
    player.Shot("start");
    if (player.IsClumsy()) {
        // On and back in the middle of the first chapter: the one shown then starts clean.
        PageMidway(player, true);
        ExpectCleanPage(player);
        player.Shot("second");
        PageMidway(player, false, false);
        ExpectCleanPage(player);
        CancelLeaving(player);
        // On in the middle of the close view, whose darkness and raised heroes must not follow, and back.
        const auto& blackout = player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>();
        PlayChapter(player, AllStoryGameMoves(), [&] { return blackout.BoolValue(); });
        player.Wait(1);
        player.Shot("close-view-left");
        PageMidway(player, true, false);
        ExpectCleanPage(player);
        PageMidway(player, false, false);
        ExpectCleanPage(player);
    }
    if (player.IsMonkey()) {
        player.Monkey(20, [&] { return !player.IsIn("story-sample"); });
    } else {
        player.Expect(PlayChapter(player, AllStoryGameMoves()) == 0, "the first chapter to be played");
        player.Shot("turned");
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

void PlayHost(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-host");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    player.Shot("end");
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kStoryPlaceholder("story-placeholder", PlayPlaceholder);
const Listed kStorySample("story-sample", PlaySample);
const Listed kStoryHost("story-host", PlayHost);

} // namespace Ruridid::Play
