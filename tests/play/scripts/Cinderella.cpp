#include "play/steps/Story.h"
#include "story/engine/minigames/framework/StoryMiniGame.h"
#include "story/engine/minigames/lock/StoryLockGame.h"
#include "story/engine/minigames/table/StoryTableGame.h"

namespace Ruridid::Play {
namespace {

using namespace Story::MiniGames;
using namespace Story::MiniGames::TableGame;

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

} // namespace

const Listed kTable("story-table", PlayTable);
const Listed kLock("story-lock", PlayLock);

} // namespace Ruridid::Play
