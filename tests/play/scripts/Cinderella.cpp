#include "play/steps/Story.h"
#include "story/engine/minigames/framework/StoryMiniGame.h"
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

} // namespace

const Listed kTable("story-table", PlayTable);

} // namespace Ruridid::Play
