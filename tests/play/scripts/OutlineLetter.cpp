/*
 * Plays the "outline-letter" scene in two phases. As long as a stroke is offered it is traced, and
 * once none is left the picture is rubbed clear.
 */
#include "kit/imageerase/ImageView.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "play/driver/KitMoves.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

void Move(Player& player, Game& game) {
    if (SplineSlider* stroke = OfferedStroke(player)) {
        // Before the first success a careful player holds back for 1.2, long enough for the hint
        // to be pictured.
        if (game.successes == 0 && !player.Slips()) {
            player.Wait(1.2f);
            game.Shot("hint");
        }
        if (game.successes > 0)
            game.Shot("stroke", 0.4f);
        TraceStroke(player, *stroke);
        return;
    }
    auto& picture = player.The<ImageView>();
    // A completed promise means the picture is already rubbed, so the move has nothing to do.
    if (picture.GetPresenter().completionSource.promise.IsCompleted() || !player.CanTap(picture.Object()))
        return;
    player.Expect(player.The<VirtualFingerController>().GetState() == VirtualFingerState::None,
                  "no stroke's hint to outlast its letter");
    if (!player.Slips())
        player.WaitForSilence();
    RubPicture(player, picture);
    game.Shot("word", 2);
}

void PlayOutlineLetter(Player& player) {
    PlayMinigame(player, {.scene = "outline-letter", .move = Move, .mistakesCost = false});
}

const Listed kOutlineLetter("outline-letter", PlayOutlineLetter);

} // namespace

} // namespace Ruridid::Play
