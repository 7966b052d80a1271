/*
 * Plays the story scene that holds only the tree game, stopping twice on the way to take pictures
 * before going on to the map.
 */
#include "play/driver/Script.h"
#include "play/steps/Story.h"
#include "story/engine/minigames/tree/StoryTreeGame.h"

namespace Ruridid::Play {
namespace {

using namespace Story::MiniGames::TreeGame;

/// The tree game alone: the branches are turned until each lies on its shadow.
void PlayTree(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-tree");
    player.WaitUntil("the game to be made", [&] { return !player.All<StoryTreeGameGameplay>().empty(); });
    auto& gameplay = player.The<StoryTreeGameGameplay>();
    player.Wait(1);
    player.Shot("start");
    // The first call stops while a single branch is still active, so the picture shows the game
    // almost solved. The next call carries on from there until none is left.
    PlayChapter(player, AllStoryGameMoves(), [&] { return gameplay.Controller().ActiveSticks().size() == 1; });
    player.Shot("game");
    PlayChapter(player, AllStoryGameMoves(), [&] { return gameplay.Controller().ActiveSticks().empty(); });
    player.Wait(1.5f);
    player.Shot("finish");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kTree("story-tree", PlayTree);

} // namespace Ruridid::Play
