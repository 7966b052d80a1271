/*
 * Runs the station game round by round: a wagon is drawn, the ticket office shows the syllable,
 * and the round scenario deals the answers. A successful drop goes through OnAnswerSuccess to
 * PresentAnswerAsync, which loads the wagon and opens the word dialog as a separate promise,
 * beside the round itself. The two paths share the train's current wagon and the drag controller.
 */
#include "minigames/choice/railway/RailwayScenario.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "engine/scene/App.h"
#include "minigames/choice/railway/StationViews.h"
#include "minigames/choice/railway/WordSyllableDialog.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"

#include <numeric>

namespace Ruridid::Minigames::Railway {

Promise<> RailwayScenario::OnLoad() {
    co_await ChooseCorrectLettersScenario::OnLoad();
    _dragDropController->success += Bind(this, &RailwayScenario::OnAnswerSuccess);
    _roundScenario->SetTaskUnits(taskUnits);
}

Promise<> RailwayScenario::OnStartGame() {
    co_await ChooseCorrectLettersScenario::OnStartGame();
    FillWagonIndexList();
    co_await MoveTrainAsync(true);
    co_await _roundScenario->StartGame();
}

Promise<> RailwayScenario::OnRunRound(RoundArgs roundArgs) {
    // The cast is to a reference, so a task unit that is not a Syllable throws here instead of
    // leaving a null pointer for the dialog.
    _taskSyllable = &dynamic_cast<Syllable&>(*At(roundArgs.answers.GetTaskUnits(), 0, "the round's syllables"));
    if (_wagonIndexes.empty())
        co_await TrainSwitchAnimation();

    // The index leaves the list as it is drawn, so no wagon is used twice before the train has
    // been away.
    const int wagonIndex = RemoveRandom(_wagonIndexes);
    _trainView->SetCurrentWagon(wagonIndex);
    // One receiver serves the whole train, so it has to move to the round's wagon before the
    // answers are dealt.
    _dragDropReceiver->Object().SetPosition(_trainView->GetCurrentWagon().place->Object().Position());
    // Indexes count from 0 and the office's numbers from 1: wagon 0 is shown as 1.
    _cashboxView->SetContent(*_taskSyllable, wagonIndex + 1);
    co_await _cashboxView->VisibleAnimator().SetValueAsync(true);
    co_await _roundScenario->RunRound(roundArgs);
}

Promise<> RailwayScenario::OnFinishGame() {
    _roundScenario->StopGame();
    co_await ChooseCorrectLettersScenario::OnFinishGame();
    _dragDropController->success -= Bind(this, &RailwayScenario::OnAnswerSuccess);
    co_await MoveTrainAsync(false);
}

void RailwayScenario::OnAnswerSuccess(AnswerDragDropSlot& sender) {
    // The next round may refill the slot before the dialog opens, and the child may leave the scene.
    RunPromise(Object(), Bind(this, &RailwayScenario::PresentAnswerAsync), sender.GetAnswer(), _taskSyllable);
}

Promise<> RailwayScenario::PresentAnswerAsync(RoundAnswerPtr answer, Syllable* taskSyllable) {
    _dragDropController->SetDragDropEnabled(false);
    _trainView->GetCurrentWagon().place->Catch(*answer->GetUnit());
    co_await Timeline::Delay(0.5f);
    TimeStop stop = Time::Stop();
    _cashboxView->VisibleAnimator().SetValue(false);
    // Time is already stopped here, unlike at the delay above, hence the extra argument.
    co_await Timeline::Delay(1.1f, true);
    co_await _wordSyllableDialogController->ShowDialog(answer, taskSyllable);
    stop.Release();
    _dragDropController->SetDragDropEnabled(true);
}

Promise<> RailwayScenario::MoveTrainAsync(bool toStation) {
    _trainView->MoveAnimation();
    return _trainMoveAnimator->SetValueAsync(toStation);
}

Promise<> RailwayScenario::TrainSwitchAnimation() {
    co_await MoveTrainAsync(false);
    // The wagons are emptied after the train has left and before it returns, so the child does not
    // see the load vanish.
    _trainView->Clear();
    FillWagonIndexList();
    co_await Timeline::Delay(1);
    co_await MoveTrainAsync(true);
}

void RailwayScenario::FillWagonIndexList() {
    // Whatever is left in the list is overwritten: three wagons give 0, 1, 2.
    _wagonIndexes.resize(size_t(_trainView->WagonCount()));
    std::iota(_wagonIndexes.begin(), _wagonIndexes.end(), 0);
}

} // namespace Ruridid::Minigames::Railway
