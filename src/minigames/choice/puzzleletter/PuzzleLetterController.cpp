/*
 * Takes one letter jigsaw from the whole picture through the explosion to the finished dance. Init
 * must have supplied the exploder and the wind before RunPuzzleGame, which also fetches the
 * presenter that FinishPuzzleGame relies on.
 */
#include "minigames/choice/puzzleletter/PuzzleLetterController.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/base/Errors.h"

namespace Ruridid::Minigames::PuzzleLetter {

namespace {

constexpr float kShownWhole = 1, kWindOnItsWay = 0.2f, kBeforeDance = 0.5f;

} // namespace

void PuzzleLetterController::Init(const PuzzleLetterInitArgs& args) {
    _puzzleExploder = args.exploder;
    _windEffect = args.windEffect;
}

Promise<> PuzzleLetterController::RunPuzzleGame() {
    _presenter = GetPresenter();
    // Removing the handler first keeps a repeated run from sending StopHintArgs twice for one
    // piece.
    _presenter->model.onPartComplete -= Bind(this, &PuzzleLetterController::ModelOnPartComplete);
    _presenter->model.onPartComplete += Bind(this, &PuzzleLetterController::ModelOnPartComplete);

    _presenter->SetVisible(true);
    co_await Timeline::Delay(kShownWhole);
    _windEffect->Run();
    co_await Timeline::Delay(kWindOnItsWay);
    co_await _puzzleExploder->ExplodeAsync(_presenter->model.PartPositions());
    _presenter->SyncPartsOriginPoints();

    // The drag hint leads from the first piece to the receiver where that piece belongs.
    SceneObject& piece = At(_presenter->model.PuzzleParts(), 0, "the pieces of a jigsaw")->DragDropPoint();
    _eventBus->Send(RunDragHintArgs{piece, piece.Get<DragDropCorrectReceiver>().CorrectReceiver()->Object()});
    _presenter->IdleState();
    co_await _presenter->puzzleComplete.promise;
}

// Returns at once while the dance goes on by itself, so the caller can play its closing phrase
// over it.
void PuzzleLetterController::FinishPuzzleGame() {
    RunPromise(Object(), Bind(this, &PuzzleLetterController::FinishPuzzleGameAsync));
}

Promise<> PuzzleLetterController::FinishPuzzleGameAsync() {
    co_await Timeline::Delay(kBeforeDance);
    co_await _presenter->DanceAsync();
    _presenter->SetVisible(false);
}

} // namespace Ruridid::Minigames::PuzzleLetter
