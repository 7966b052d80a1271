/*
 * Drives a round from dealing to the last poured potion. Answers are set on pages and slots before
 * either is shown; then each turn opens input, waits for an accepted page, closes input and plays
 * the right answer. Input stays closed between rounds, because only the turn loop opens it.
 */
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
    // Yields null when no listed slot holds the answer, which RunHint relies on.
    const auto found = std::ranges::find_if(slots, [&](const Ref<Slot>& slot) { return slot->GetAnswer() == answer; });
    return found == slots.end() ? nullptr : *found;
}

} // namespace

AnswerSlotsBoard& PotionsDragDropRoundScenario::GetBoard() const {
    return *_dragDropController;
}

AnswersAnimator& PotionsDragDropRoundScenario::GetAnimator() const {
    return *_animator;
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
        // WaitComplete makes a fresh promise for each turn. No wait lies between opening input and
        // this call, so the promise is in place before a page can be dropped.
        const Ref<AnswerDragDropSlot> page = co_await _dragDropController->WaitComplete();
        SetInputEnabled(false);
        NoteRightAnswer();
        StopHint();
        eventBus->Send(SuccessArgs());
        // The slot is looked up while still active; once its potion is released, this search would
        // no longer find it.
        co_await _animator->RunRightAnswerAnimation(HolderOf(_potionSlotsController->ActiveSlots(), page->GetAnswer()),
                                                    page);
    }
    // Only wrong pages are left by now: with seven pages and four right answers, three are hidden.
    co_await _animator->HideAsync(_dragDropController->ActiveSlots());
}

Promise<> PotionsDragDropRoundScenario::PrepareRound(RoundArgs roundArgs) {
    // The pages get right and wrong answers mixed, the slots only the right ones. Both must be set
    // before the animations, as ShowAsync is handed the pages of this round.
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
    // Also covers an empty shelf, so the first potion is read below only when there is one.
    if (!page)
        throw InvalidOperationError("Cant find relative page and potion");
    eventBus->Send(RunDragHintArgs{page->Object(), potions.front()->Object()});
}

} // namespace Ruridid::Minigames::Potions
