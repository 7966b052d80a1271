/*
 * Runs the milkshake game: each round brings a customer, plays the drag and drop, then offers the
 * cocktail and sends the customer away. Drops arrive as events during the round, and each starts a
 * promise of its own that blocks dragging while the word is shown. Right answers also raise the
 * mixer's level, which lives in the round animator and carries over between rounds.
 */
#include "minigames/dragreading/milkshake/MilkshakeScenario.h"

#include "core/animation/StateIndexAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "minigames/dragreading/milkshake/Customers.h"
#include "minigames/dragreading/milkshake/WordShow.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::Milkshake {

Promise<> MilkshakeMixerAnimator::Shake() {
    co_await _triggerAnimator->RunAsync();
}

void MilkshakeMixerAnimator::SetFillLevel(int level) {
    _stateIndexAnimator->SetStateIndex(level);
}

void MilkshakeRoundAnimator::Initialize() {
    _customerController->Initialize();
}

Promise<> MilkshakeRoundAnimator::StartRoundAsync() {
    _customerController->NextCustomer();
    co_await _customerController->Show();
}

Promise<> MilkshakeRoundAnimator::FinishRoundAsync() {
    co_await Timeline::Delay(0.2f);
    co_await _cocktailChooseController->ChooseCocktailAsync();
    _customerController->CurrentCustomer().SuccessEffect();
    // Not awaited, so the greeting plays on while the cashbox has its turn.
    _customerController->GreetingsAnimation().Forget();
    co_await Timeline::Delay(0.2f);
    co_await _cashboxAnimator->RunAsync();
    co_await Timeline::Delay(0.2f);
    co_await _customerController->Hide();
}

void MilkshakeRoundAnimator::OnAnswerSuccess() {
    AddFillLevel();
    _mixerAnimator->Shake().Forget();
}

void MilkshakeRoundAnimator::AddFillLevel() {
    // Raised before it is passed on: the first answer into an empty mixer shows level 1.
    _mixerAnimator->SetFillLevel(++_mixerFillLevel);
}

void MilkshakeRoundAnimator::TryClearMixer() {
    // Two right answers fill the mixer. From empty, the first makes the level 1 and nothing
    // happens here; the second makes it 2, and it goes back to 0. Three right answers in a round
    // therefore leave level 1 for the next.
    if (_mixerFillLevel == 2) {
        _mixerFillLevel = 0;
        _mixerAnimator->SetFillLevel(0);
    }
}

Promise<> MilkshakeScenario::OnLoad() {
    co_await ChooseCorrectLettersScenario::OnLoad();
    // Both handlers stay attached for the whole game, across all rounds, and OnFinishGame detaches
    // them.
    _dragDropController->success += Bind(this, &MilkshakeScenario::OnSuccess);
    _dragDropController->mistake += Bind(this, &MilkshakeScenario::OnMistake);
    _roundScenario->SetTaskUnits(taskUnits);
    _roundAnimator->Initialize();
}

Promise<> MilkshakeScenario::OnStartGame() {
    return _roundScenario->StartGame();
}

Promise<> MilkshakeScenario::OnRunRound(RoundArgs roundArgs) {
    // Has to be read before roundArgs is moved into RunRound below. A round without task units
    // gives null, which also clears the letter of the round before.
    _taskLetter = roundArgs.answers.GetTaskUnits().empty() ? nullptr : roundArgs.answers.GetTaskUnits().front();
    co_await _roundAnimator->StartRoundAsync();
    _roundScenario->SetTaskSpeakerVisible(true);
    co_await _roundScenario->RunRound(std::move(roundArgs));
    _roundScenario->SetTaskSpeakerVisible(false);
    co_await _roundAnimator->FinishRoundAsync();
}

Promise<> MilkshakeScenario::OnFinishGame() {
    _dragDropController->success -= Bind(this, &MilkshakeScenario::OnSuccess);
    _dragDropController->mistake -= Bind(this, &MilkshakeScenario::OnMistake);
    return {};
}

void MilkshakeScenario::OnSuccess(AnswerDragDropSlot& sender) {
    // The answer is taken from the slot now and kept in the capture, so the steps that run after
    // this handler has returned do not go back to the slot.
    RunPromise(*this, Bind(this, [this, answer = sender.GetAnswer()] { return OnAnswerSuccess(answer); }));
}

void MilkshakeScenario::OnMistake(AnswerDragDropSlot& sender) {
    RunPromise(*this, Bind(this, [this, answer = sender.GetAnswer()] { return OnAnswerMistake(answer); }));
}

Promise<> MilkshakeScenario::OnAnswerSuccess(RoundAnswerPtr answer) {
    // Dragging stays off through the shake and the word dialog, so the child cannot drop another
    // card meanwhile.
    _dragDropController->SetDragDropEnabled(false);
    _roundAnimator->OnAnswerSuccess();
    co_await Timeline::Delay(1);
    co_await _wordShowController->ShowDialog(answer, _taskLetter);
    // Emptied only after the dialog has closed; clearing earlier would cut short the sight of the
    // full mixer.
    _roundAnimator->TryClearMixer();
    _dragDropController->SetDragDropEnabled(true);
    _customerController->CurrentCustomer().SuccessEffect();
}

// Shows the word as a right answer does, but leaves the mixer and its level alone.
Promise<> MilkshakeScenario::OnAnswerMistake(RoundAnswerPtr answer) {
    // One word at a time: a refused drop takes the cards out of reach until its own dialog has closed, so that a second
    // refusal cannot open a second show over the first.
    if (_wordShowController->IsShowing())
        co_return;
    _dragDropController->SetDragDropEnabled(false);
    co_await _wordShowController->ShowDialog(answer, _taskLetter);
    _dragDropController->SetDragDropEnabled(true);
    _customerController->CurrentCustomer().MistakeEffect();
    _taskSpeaker->RunShortTask();
}

} // namespace Ruridid::Minigames::Milkshake
