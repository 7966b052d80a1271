/*
 * Plays the story scene that holds only the washtub game. Progress is read from the gameplay's
 * reaction object, while the tool controller tells which tools exist and which is in hand. Both
 * are used only after waits have shown that the game is made and its tools are enabled.
 */
#include "play/driver/Script.h"
#include "play/steps/Story.h"
#include "story/engine/minigames/washtub/StoryWashtubGame.h"

namespace Ruridid::Play {
namespace {

using namespace Story::MiniGames::WashtubGame;
using namespace Story::MiniGames::ToolGame;

/// The washtub game alone. A careful child first pours the bucket into the sandy washtub, to see it run out through
/// the crack, and then plays it through.
void PlayWashtub(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-washtub");
    player.WaitUntil("the game to be made", [&] { return !player.All<StoryWashtubGameGameplay>().empty(); });
    auto& gameplay = player.The<StoryWashtubGameGameplay>();
    const StoryToolGameToolController& controller = gameplay.Controller();
    player.WaitUntil("the tools to be handed out",
                     [&] { return !controller.ToolList().empty() && controller.ToolList().front()->IsEnabled(); });
    player.Shot("start");
    if (!player.IsClumsy()) {
        // The bucket is looked up by its id because this mistake needs that very tool, not just
        // any wrong one.
        for (const Ref<StoryToolGameTool>& tool : controller.ToolList())
            if (tool->Id() == StoryWashtubGameToolReaction::kBucket)
                player.Tap(tool->Object());
        player.Wait(0.3f);
        player.Tap(gameplay.Washtub().Object());
        player.Wait(0.6f);
        player.Shot("mistake");
        // The outcome is checked only once the judging is over: the step is still 0, no tool is in
        // hand and all three tools are still in the list.
        player.WaitUntil("the bucket's comment to end", [&] { return !gameplay.IsJudging(); });
        player.Expect(gameplay.Reaction().ExpectedToolIndex() == 0 && controller.ActiveTool() == nullptr &&
                          controller.ToolList().size() == 3,
                      "the bucket before the broom to change nothing and to be put down");
    }
    // The chapter is played until the index equals the length of the order, one past the last
    // step's index.
    PlayChapter(player, AllStoryGameMoves(),
                [&] { return gameplay.Reaction().ExpectedToolIndex() == gameplay.Reaction().OrderLength(); });
    player.Wait(1.5f);
    player.Shot("finish");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kWashtub("story-washtub", PlayWashtub);

} // namespace Ruridid::Play
