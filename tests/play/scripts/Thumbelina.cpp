#include "core/animation/BoolAnimator.h"
#include "data/user/ProgressRecords.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Story.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Play {
namespace {

/// The pond, opened from its reward with the next chapter earned too, played to its end and on to the map.
void PlayThumbelina1(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "thumbelina-2"));
    OpenChapterFromReward(player, "thumbelina-1");
    player.Shot("start");
    player.Expect(StatusOf(player, "thumbelina-1") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    if (player.IsClumsy() && !player.IsMonkey()) {
        // On in the middle of a line, and back: the pond starts again from the beginning, and nothing of it lingers.
        PageMidway(player, true);
        player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == 1; });
        player.Shot("next-chapter");
        PageMidway(player, false, false);
        player.WaitUntil("the pond again", [&] { return ShownChapter(player) == 0; });
        CancelLeaving(player);
    }
    if (player.IsMonkey())
        player.Monkey(20, [&] { return !player.IsIn("thumbelina"); });
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

/// The road to the castle, opened from its reward, played to its end and on to the map: the tale's last chapter.
void PlayThumbelina3(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "thumbelina-3"));
    OpenChapterFromReward(player, "thumbelina-3");
    player.Shot("start");
    player.Expect(StatusOf(player, "thumbelina-3") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    if (player.IsClumsy()) {
        // Back in the middle of a line, and on again: the road starts from its beginning.
        PageMidway(player, false);
        player.WaitUntil("the chapter before", [&] { return ShownChapter(player) == 1; });
        PageMidway(player, true, false);
        player.WaitUntil("the road again", [&] { return ShownChapter(player) == 2; });
    }
    if (player.IsMonkey()) {
        player.Monkey(20, [&] { return !player.IsIn("thumbelina"); });
        // Back from the close view of the mirror, and on again: the burrow and then the road start clean.
        const auto dark = [&] { return player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>().BoolValue(); };
        if (PlayChapter(player, AllStoryGameMoves(), dark) == 2 && dark()) {
            player.Tap("Hud/Book/Prev");
            player.WaitUntil("the burrow", [&] { return ShownChapter(player) == 1; });
            player.Expect(!dark(), "the burrow to start without the road's darkness");
            PageMidway(player, true, false);
            player.WaitUntil("the road again", [&] { return ShownChapter(player) == 2; });
        }
    }
    // Thumbelina and the prince come out of the castle at the end.
    const auto together = [&] {
        for (const Story::StoryHero* hero : player.All<Story::StoryHero>())
            if (hero->Object().Name() == "Prince" && hero->Visible())
                return true;
        return false;
    };
    if (PlayChapter(player, AllStoryGameMoves(), together) == 2 && together()) {
        player.Wait(0.5f);
        player.Shot("end");
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

void PlayMosquito(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-mosquito");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

void PlayCaterpillar(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-caterpillar");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

void PlayShards(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-shards");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kThumbelina1("thumbelina-1", PlayThumbelina1);
const Listed kThumbelina3("thumbelina-3", PlayThumbelina3);
const Listed kMosquito("story-mosquito", PlayMosquito);
const Listed kShards("story-shards", PlayShards);
const Listed kCaterpillar("story-caterpillar", PlayCaterpillar);

} // namespace Ruridid::Play
