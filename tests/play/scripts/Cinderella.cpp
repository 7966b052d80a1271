#include "core/animation/BoolAnimator.h"
#include "data/user/ProgressRecords.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Story.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/lock/StoryLockGame.h"
#include "story/engine/minigames/table/StoryTableGame.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Play {
namespace {

using namespace Story::MiniGames;
using namespace Story::MiniGames::TableGame;

bool IsDark(const Player& player) {
    return player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>().BoolValue();
}

bool IsGameShown(const Player& player) {
    return player.The<StoryMiniGameBranch>().Object().Get<BoolAnimator>().BoolValue();
}

/// Whether the character of that name in the chapter shown is saying a line.
bool IsSpeaking(const Player& player, std::string_view name) {
    for (const Story::StoryHeroSpeaker* speaker : player.All<Story::StoryHeroSpeaker>())
        if (speaker->Object().Name() == name && speaker->IsSpeaking())
            return true;
    return false;
}

/// Whether the object at that path is switched on, if there is one.
bool IsOn(const Player& player, std::string_view name, std::string_view child) {
    for (const Story::Story2StatesClickableObject* object : player.All<Story::Story2StatesClickableObject>())
        if (object->Object().Name() == name)
            if (const SceneObject* found = object->Object().FindChild(child))
                return found->IsActive();
    return false;
}

/// Opens a chapter from its reward on the map, with only that chapter earned, and checks that it is unpacked.
void OpenFromReward(Player& player, const char* chapter) {
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, chapter));
    OpenChapterFromReward(player, chapter);
    player.Wait(1.5f);
    player.Shot("start");
    player.Expect(StatusOf(player, chapter) == UserRewardStatus::Unpacked, "the chapter to be unpacked");
}

/// Plays on to the end of the chapter, back to the map and the strip of rewards.
void FinishToMap(Player& player, const VoiceWitness& witness) {
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

/// The kitchen, from its reward: the rat, the pumpkin game, the shard in the close view, and back to the map.
void PlayCinderella1(Player& player) {
    VoiceWitness witness(player);
    OpenFromReward(player, "cinderella-1");
    if (player.IsMonkey())
        player.Monkey(20, [&] { return !player.IsIn("cinderella"); });
    const auto ratSpeaks = [&] { return IsSpeaking(player, "Rat"); };
    if (PlayChapter(player, AllStoryGameMoves(), ratSpeaks) == 0 && ratSpeaks())
        player.Shot("rat");
    if (PlayChapter(player, AllStoryGameMoves(), [&] { return IsGameShown(player); }) == 0 && IsGameShown(player)) {
        player.Wait(1);
        player.Shot("game");
    }
    if (PlayChapter(player, AllStoryGameMoves(), [&] { return IsDark(player); }) == 0 && IsDark(player)) {
        player.Wait(1.2f);
        player.Shot("menu");
        player.Expect(IsOn(player, "Pumpkin", "Carriage"), "the pumpkin in the kitchen to be a carriage");
    }
    FinishToMap(player, witness);
}

/// The palace gate, from its reward: the afraid prince chosen first on even seeds, the glad one first on odd ones,
/// which the guard takes for a mix-up before the afraid one is chosen; the lock game, the letter, back to the map.
void PlayCinderella2(Player& player) {
    VoiceWitness witness(player);
    OpenFromReward(player, "cinderella-2");
    if (player.IsMonkey())
        player.Monkey(20, [&] { return !player.IsIn("cinderella"); });
    const bool gladFirst = player.Seed() % 2 == 1;
    const std::vector<std::string> prefer = {gladFirst ? "PrinceHappy" : "PrinceAfraid", "Mirror"};
    if (PlayChapter(player, AllStoryGameMoves(), [&] { return IsDark(player); }, prefer) == 1 && IsDark(player)) {
        player.Wait(1.5f);
        player.Shot("princes");
    }
    const auto guardSpeaks = [&] { return !IsDark(player) && IsSpeaking(player, "Guard"); };
    if (PlayChapter(player, AllStoryGameMoves(), guardSpeaks, prefer) == 1 && guardSpeaks())
        player.Shot(gladFirst ? "mix-up" : "truth");
    if (PlayChapter(
            player, AllStoryGameMoves(), [&] { return IsGameShown(player); }, prefer) == 1 &&
        IsGameShown(player)) {
        player.Wait(1);
        player.Shot("game");
    }
    if (PlayChapter(
            player, AllStoryGameMoves(), [&] { return !IsGameShown(player) && IsDark(player); }, prefer) == 1 &&
        IsDark(player)) {
        player.Wait(1.2f);
        player.Shot("letter");
        player.Expect(IsOn(player, "Door", "Open"), "the door to stand open behind the letter");
    }
    FinishToMap(player, witness);
}

/// The table game of the owl's room alone: a picture of the messy table, one of a group half picked, and one of the
/// first tidy thing and one of the key at the end.
void PlayTable(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-table");
    player.Shot("start");
    bool pickedShot = false;
    PlayChapter(player, AllStoryGameMoves(), [&] {
        const auto& gameplay = player.The<StoryTableGameGameplay>();
        if (!pickedShot && gameplay.Controller().ActiveGroup()) {
            pickedShot = true;
            player.Shot("picked");
        }
        return gameplay.Object().Get<StoryMiniGameBranch>().Score() > 0;
    });
    player.Wait(1);
    player.Shot("tidy");
    PlayChapter(player, AllStoryGameMoves(), [&] {
        const auto& branch = player.The<StoryMiniGameBranch>();
        return branch.TotalScore() > 0 && branch.Score() == branch.TotalScore();
    });
    player.Wait(1.6f);
    player.Shot("key");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

/// The lock game of the palace gate alone: a picture of the blocked lock, one of the cogs on the panel, one of a
/// mistake when the clumsy make one, and one of the lock put together again.
void PlayLock(Player& player) {
    using namespace Story::MiniGames::LockGame;
    VoiceWitness witness(player);
    LaunchStory(player, "story-lock");
    player.Shot("start");
    PlayChapter(player, AllStoryGameMoves(), [&] { return player.The<StoryLockGameCogController>().NextOrder() >= 0; });
    player.Wait(3);
    player.Shot("panel");
    bool backShot = false;
    PlayChapter(player, AllStoryGameMoves(), [&] {
        const auto& branch = player.The<StoryMiniGameBranch>();
        if (!backShot && player.The<StoryLockGameCogController>().NextOrder() > 1) {
            backShot = true;
            player.Shot("back");
        }
        return branch.TotalScore() > 0 && branch.Score() == branch.TotalScore();
    });
    player.Wait(2.5f);
    player.Shot("whole");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

/// The owl's room, opened from its reward: the fork of the sleeping owl, the blue dresser, the fork of the table, the
/// table game, the pink dresser, the owl who wakes, the bookcase's close view and the shards game; then the friends
/// come, and the tale's last page leads back to the map.
void PlayCinderella3(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "cinderella-3"));
    OpenChapterFromReward(player, "cinderella-3");
    player.Shot("start");
    player.Expect(StatusOf(player, "cinderella-3") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    if (player.IsMonkey()) {
        player.Monkey(20, [&] { return !player.IsIn("cinderella"); });
    } else {
        const auto awake = [&] { return player.Object("Chapters/Room/Middle/Owl/Figure/Eyes/Open").IsActive(); };
        PlayChapter(player, AllStoryGameMoves(), awake);
        player.Wait(1.2f);
        player.Shot("owl-awake");
        const auto friends = [&] { return player.Object("Chapters/Room/Prince").Get<BoolAnimator>().BoolValue(); };
        PlayChapter(player, AllStoryGameMoves(), friends);
        player.Wait(1.5f);
        player.Shot("end");
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kCinderella1("cinderella-1", PlayCinderella1);
const Listed kCinderella2("cinderella-2", PlayCinderella2);
const Listed kCinderella3("cinderella-3", PlayCinderella3);
const Listed kTable("story-table", PlayTable);
const Listed kLock("story-lock", PlayLock);

} // namespace Ruridid::Play
