#include "minigames/choice/potions/PotionsDragDropRoundScenario.h"

#include "core/async/PromiseExtension.h"
#include "engine/base/Errors.h"
#include "engine/input/Raycaster.h"
#include "minigames/choice/potions/Pages.h"
#include "minigames/choice/potions/PotionSlots.h"
#include "minigames/choice/potions/PotionsAnswersAnimator.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::Potions {

namespace {

template <class Slot>
Ref<Slot> HolderOf(const std::vector<Ref<Slot>>& slots, const RoundAnswerPtr& answer) {
    const auto found = std::ranges::find_if(slots, [&](const Ref<Slot>& slot) { return slot->GetAnswer() == answer; });
    return found == slots.end() ? nullptr : *found;
}

} // namespace

void PotionsDragDropRoundScenario::OnCreate() {
    _dragDropController->mistake += Bind(this, &PotionsDragDropRoundScenario::OnMistake);
}

void PotionsDragDropRoundScenario::StartGame() {
    SetInputEnabled(false);
    _taskSpeaker->RunTask();
}

Promise<> PotionsDragDropRoundScenario::RunRound(RoundArgs roundArgs) {
    co_await PrepareRound(roundArgs);
    RunHint();
    for (int i = 0; i < _potionSlotsController->SlotsCount(); ++i) {
        SetInputEnabled(true);
        const Ref<AnswerDragDropSlot> page = co_await _dragDropController->WaitComplete();
        SetInputEnabled(false);
        _rightAnswerDone = true;
        StopHint();
        eventBus->Send(SuccessArgs());
        co_await _animator->RunRightAnswerAnimation(HolderOf(_potionSlotsController->ActiveSlots(), page->GetAnswer()),
                                                    page);
        _mistakesCounter = 0;
    }
    co_await _animator->HideAsync(_dragDropController->ActiveSlots());
}

Promise<> PotionsDragDropRoundScenario::PrepareRound(RoundArgs roundArgs) {
    _dragDropController->SetupAnswers(roundArgs.answers.GetAllShuffle());
    _potionSlotsController->SetupAnswers(roundArgs.answers.GetCorrect());
    co_await PromiseAll(Object(),
                        {Bind(_potionSlotsController.Get(), &PotionSlotsController::SetVisibleAsync),
                         Bind(this, [this] { return _animator->ShowAsync(_dragDropController->ActiveSlots()); })});
}

void PotionsDragDropRoundScenario::SetInputEnabled(bool value) {
    _dragDropController->SetDragDropEnabled(value);
    _raycaster->SetEnabled(value);
}

void PotionsDragDropRoundScenario::RunHint() {
    const auto& potions = _potionSlotsController->ActiveSlots();
    const Ref<AnswerDragDropSlot> page =
        potions.empty() ? nullptr : HolderOf(_dragDropController->ActiveSlots(), potions.front()->GetAnswer());
    if (!page)
        throw InvalidOperationError("Cant find relative page and potion");
    eventBus->Send(RunDragHintArgs{page->Object(), potions.front()->Object()});
}

void PotionsDragDropRoundScenario::StopHint() {
    eventBus->Send(StopHintArgs());
}

void PotionsDragDropRoundScenario::OnMistake() {
    eventBus->Send(MistakeArgs());
    ShuffleContentUnitsCheck();
}

void PotionsDragDropRoundScenario::ShuffleContentUnitsCheck() {
    if (!_shuffleAnswers || ++_mistakesCounter < _shuffleMistakesCount)
        return RunShortTaskForMistake();
    RunPromise(Object(), Bind(this, &PotionsDragDropRoundScenario::ShuffleContentUnitsAsync));
    _mistakesCounter = 0;
}

Promise<> PotionsDragDropRoundScenario::ShuffleContentUnitsAsync() {
    StopHint();
    _raycaster->SetEnabled(false);
    co_await _animator->HideAsync(_dragDropController->ActiveSlots());
    _dragDropController->ShuffleIncompleteSlots();
    RunShortTaskForMistake();
    co_await _animator->ShowAsync(_dragDropController->ActiveSlots());
    _raycaster->SetEnabled(true);
    if (!_rightAnswerDone)
        RunHint();
}

void PotionsDragDropRoundScenario::RunShortTaskForMistake() {
    if (_shortTaskOnMistakes)
        _taskSpeaker->RunShortTask();
}

} // namespace Ruridid::Minigames::Potions
