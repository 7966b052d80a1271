/*
 * Plays the railway minigame, where each move deals with the word dialog, takes a picture while
 * time stands still, or drags an answer to the receiver.
 */
#include "minigames/choice/railway/WordSyllableDialog.h"
#include "play/steps/Answers.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Railway;

void ListenToWord(Player& player, Game& game) {
    const auto& again = player.Object("SayWord").Get<Button>();
    // A slip closes the word before it has been spelt to the end.
    if (!player.Slips(0.3f)) {
        player.WaitUntil("the word to be spelt", [&] { return again.interactable; });
        game.Shot("word");
        if (player.Slips()) {
            player.Tap(again.Object());
            player.Expect(!again.interactable, "the word to be spelt again");
        }
    }
    player.Tap("CloseWord");
    // The close gets a step to take effect before the time scale is read.
    player.Step();
    player.Expect(Time::Scale() == 1, "time to run once the word is closed");
}

void Move(Player& player, Game& game) {
    // The dialog comes first, since time may stand still behind it too.
    if (player.The<WordSyllableDialog>().IsShowing())
        ListenToWord(player, game);
    else if (Time::Scale() == 0)
        game.Shot("loaded");
    else
        DragAnswer(player, game, player.Object("Receiver"));
}

void PlayRailway(Player& player) {
    PlayMinigame(player, {.scene = "railway", .move = Move});
}

const Listed kRailway("railway", PlayRailway);

} // namespace

} // namespace Ruridid::Play
