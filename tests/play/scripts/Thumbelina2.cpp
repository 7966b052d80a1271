#include "core/animation/BoolAnimator.h"
#include "data/user/ProgressRecords.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Story.h"
#include "story/engine/minigames/candle/StoryCandleGame.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Play {
namespace {

using namespace Story::MiniGames::CandleGame;

/// The mouse's burrow, opened from its reward and played to its end and back to the map. The clumsy, with the road
/// earned too, page on and back in the middle of a line and in the middle of the close view; the chapter shown then
/// starts clean each time.
void PlayThumbelina2(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    // The clumsy page on to the road and back, so the road is earned too; a careful child plays the burrow alone.
    GrantStars(player, PriceOf(player, player.IsClumsy() ? "thumbelina-3" : "thumbelina-2"));
    OpenChapterFromReward(player, "thumbelina-2");
    player.WaitUntil("the burrow to be shown", [&] { return IsChapterPlaying(player); });
    player.Wait(1);
    player.Shot("start");
    player.Expect(StatusOf(player, "thumbelina-2") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    player.Expect(ShownChapter(player) == 1, "the burrow to be shown");
    if (player.IsClumsy()) {
        PageMidway(player, true);
        ExpectCleanPage(player);
        player.Expect(ShownChapter(player) == 2, "the next chapter after a page on");
        PageMidway(player, false, false);
        ExpectCleanPage(player);
        player.Expect(ShownChapter(player) == 1, "the burrow again after a page back");
        const auto& blackout = player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>();
        PlayChapter(player, AllStoryGameMoves(), [&] { return blackout.BoolValue(); });
        player.Wait(1);
        player.Shot("menu-left");
        PageMidway(player, true, false);
        ExpectCleanPage(player);
        PageMidway(player, false, false);
        ExpectCleanPage(player);
    }
    if (player.IsMonkey()) {
        player.Monkey(20, [&] { return !player.IsIn("thumbelina"); });
        // The monkey may have left the leave question open, which stops the story's time.
        if (player.IsIn("thumbelina") && !player.IsSwitching() && player.CanTap(player.Object("LeaveDialog/Cancel")))
            player.Tap("LeaveDialog/Cancel");
    }
    if (!player.IsMonkey()) {
        if (!player.IsClumsy()) {
            // The eye is open and the mouse glows, waiting for its tap.
            const auto& mouse = player.The<Story::StoryClickableStaticCharacter>();
            PlayChapter(player, AllStoryGameMoves(), [&] { return mouse.IsWaiting(); });
            player.Wait(1);
            player.Shot("mouse");
        }
        const auto& blackout = player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>();
        PlayChapter(player, AllStoryGameMoves(), [&] { return blackout.BoolValue(); });
        player.Wait(1.5f);
        player.Shot("menu");
        player.Expect(PlayChapter(player, AllStoryGameMoves()) == 1, "the burrow to be played to its end");
        player.Shot("end");
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

/// The candle game alone. At the first tool a careful child picks a wrong one first, to see it told off.
void PlayCandle(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-candle");
    player.WaitUntil("the game to be made", [&] { return !player.All<StoryCandleGameGameplay>().empty(); });
    player.Shot("start");
    auto& gameplay = player.The<StoryCandleGameGameplay>();
    const StoryCandleGameToolPanel& panel = gameplay.Controller().ToolPanel();
    player.WaitUntil("the first tool to be wanted", [&] { return !panel.ExpectedToolId().empty(); });
    for (const Ref<StoryCandleGameTool>& tool : panel.Tools())
        if (tool->Id() != panel.ExpectedToolId()) {
            player.Tap(tool->Object());
            break;
        }
    player.Wait(0.2f);
    player.Shot("mistake");
    player.Expect(gameplay.Controller().CandleCount() == 0 && panel.ExpectedToolId() == "wax",
                  "a wrong tool to leave the wax step waiting");
    PlayChapter(player, AllStoryGameMoves(), [&] { return gameplay.Controller().CandleCount() == 3; });
    player.Wait(1.5f);
    player.Shot("finish");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kThumbelina2("thumbelina-2", PlayThumbelina2);
const Listed kCandle("story-candle", PlayCandle);

} // namespace Ruridid::Play
