#include "kit/dragdrop/DragDrop.h"
#include "minigames/dragreading/archaeologist/Artifacts.h"
#include "minigames/dragreading/archaeologist/TextPanel.h"
#include "play/steps/Answers.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Archaeologist;

/// The rock of the current gap that waits for taps, if there is one.
RockTapLayer* WaitingRock(const Player& player) {
    const TextReceiver* receiver = player.The<TextReceiverController>().CurrentReceiver();
    if (!receiver)
        return nullptr;
    for (const Ref<TextLockLayer>& layer : receiver->LockLayers())
        if (auto* rock = dynamic_cast<RockTapLayer*>(layer.Get()); rock && rock->IsWaiting())
            return rock;
    return nullptr;
}

/// Puts one piece of the artifact on its place; a clumsy player sometimes drops it on another piece's place.
void PlacePiece(Player& player, Game& game) {
    const ArtifactView* artifact = player.The<ArtifactPuzzleScenario>().Current();
    std::vector<const ArtifactPart*> waiting;
    for (const Ref<ArtifactPart>& part : artifact->Parts())
        if (part->GetDragDrop().IsEnabled() && player.CanTap(part->DragDropRoot()))
            waiting.push_back(part.Get());
    if (waiting.empty())
        return;
    game.Shot("puzzle", 0.2f);
    const ArtifactPart& part = *waiting[player.Dice().Range(0, int(waiting.size()))];
    const ArtifactPart* other = artifact->Parts()[player.Dice().Range(0, int(artifact->Parts().size()))].Get();
    player.Drag(part.DragDropRoot(), player.Slips(0.3f) ? other->Receiver() : part.Receiver());
    game.Progressed();
    game.Shot("assembled", 1.5f);
}

/// Scrolls the finished text a little, as a child would, and presses the finish button.
void FinishReading(Player& player, Game& game) {
    const SceneObject& button = player.Object("Done");
    if (!player.CanTap(button))
        return;
    game.Shot("reading", 0.3f);
    player.Wait(1);
    const Vec2 middle = Player::ScreenPoint(player.Object("Viewport").Position() + Vec3(0, -3, 0));
    player.Swipe(middle, middle + Vec2(0, player.IsClumsy() ? -160 : -90), 0.5f);
    player.Wait(1);
    game.Progressed();
    if (player.CanTap(button))
        player.Tap(button);
}

void Move(Player& player, Game& game) {
    if (player.Object("Museum").IsActiveInHierarchy()) {
        PlacePiece(player, game);
        return;
    }
    if (player.Object("Done").IsActiveInHierarchy()) {
        FinishReading(player, game);
        return;
    }
    if (RockTapLayer* rock = WaitingRock(player)) {
        if (!player.CanTap(rock->Object()))
            return;
        game.Shot("rock", 0.1f);
        player.Tap(rock->Object());
        game.Progressed();
        player.Wait(player.IsClumsy() ? 0.1f : 0.35f);
        if (rock->TapCount() >= 2)
            game.Shot("find", 0.8f);
        return;
    }
    if (const TextReceiver* receiver = player.The<TextReceiverController>().CurrentReceiver();
        receiver && receiver->DropCollider().IsEnabled()) {
        if (game.roundIndex == 1)
            game.Shot("middle", 0.2f);
        DragAnswer(player, game, receiver->Object());
    }
}

void PlayArchaeologist(Player& player) {
    PlayMinigame(player, {.scene = "archaeologist", .move = Move});
}

/// One chosen text whose rounds pass by themselves: the reading screen and the museum are all there is to play.
void PlayArchaeologistDebug(Player& player) {
    PlayMinigame(player, {.scene = "archaeologist-debug", .move = Move, .carefulIsBest = false, .mistakesCost = false});
}

const Listed kArchaeologist("archaeologist", PlayArchaeologist),
    kArchaeologistDebug("archaeologist-debug", PlayArchaeologistDebug);

} // namespace

} // namespace Ruridid::Play
