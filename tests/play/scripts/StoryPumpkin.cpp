/*
 * Plays the story scene that holds only the pumpkin game, from the first tool to the map. The
 * script watches the gameplay object's expected tool index to tell how far the game has come, and
 * a witness made before the launch checks at the end that no voices overlapped.
 */
#include "play/driver/Script.h"
#include "play/steps/Story.h"
#include "story/engine/minigames/pumpkin/StoryPumpkinGame.h"

namespace Ruridid::Play {
namespace {

using namespace Story::MiniGames::PumpkinGame;
using namespace Story::MiniGames::ToolGame;

/// The pumpkin game alone. A careful child first taps the pumpkin with a wrong tool, to hear the comment, and then
/// plays it through.
void PlayPumpkin(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-pumpkin");
    player.WaitUntil("the game to be made", [&] { return !player.All<StoryPumpkinGameGameplay>().empty(); });
    auto& gameplay = player.The<StoryPumpkinGameGameplay>();
    const StoryToolGameToolController& controller = gameplay.Controller();
    player.WaitUntil("the tools to be handed out",
                     [&] { return !controller.ToolList().empty() && controller.ToolList().front()->IsEnabled(); });
    player.Shot("start");
    if (!player.IsClumsy()) {
        // Taps the first tool that isn't the expected one and stops there, so a single wrong tool
        // is in hand when the pumpkin is tapped.
        for (const Ref<StoryToolGameTool>& tool : controller.ToolList())
            if (tool->Id() != gameplay.ExpectedTool()) {
                player.Tap(tool->Object());
                break;
            }
        player.Wait(0.3f);
        player.Tap(gameplay.Pumpkin().Object());
        player.Wait(1.5f);
        player.Shot("mistake");
        player.Expect(gameplay.ExpectedToolIndex() == 0 && controller.ActiveTool() != nullptr,
                      "a wrong tool to change nothing and to stay in hand");
    }
    // The index counts finished steps: with four tools in the order it runs from 0 to 4, and 4
    // means done. Stopping there leaves time for the finish picture before the story goes on.
    PlayChapter(player, AllStoryGameMoves(),
                [&] { return gameplay.ExpectedToolIndex() == int(gameplay.ToolOrder().size()); });
    player.Wait(1.5f);
    player.Shot("finish");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kPumpkin("story-pumpkin", PlayPumpkin);

} // namespace Ruridid::Play
