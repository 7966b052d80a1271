/*
 * Keeps track of a round's answers: which slots are still in play, and which were accepted and in
 * what order. SetupAnswers opens a round by resetting both lists, and an accepted drop takes its
 * slot out of play before the derived class handles it. Completion is judged on what remains, so
 * leftover wrong answers do not hold up a round.
 */
#include "minigames/framework/answers/AnswersDragDropController.h"

#include "core/util/Collections.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Ruridid {

void AnswerSlotsBoard::OnCreate() {
    for (AnswerDragDropSlot* slot : Object().FindAllInChildren<AnswerDragDropSlot>(Inactive::Include))
        _slots.emplace_back(slot);
}

void AnswerSlotsBoard::OnStart() {
    for (const auto& slot : _slots) {
        slot->applyReceiver += Bind(this, [this](AnswerDragDropSlot& sender) {
            std::erase(_incomplete, &sender);
            OnApplyReceiver(sender);
        });
        slot->cancelReceiver += Bind(this, [this](AnswerDragDropSlot& sender) { mistake(sender); });
    }
}

void AnswerSlotsBoard::SetupAnswers(const std::vector<RoundAnswerPtr>& answers) {
    _incomplete.clear();
    if (answers.size() > _slots.size())
        Log::Error("not enough AnswerDragDrops");
    // With three slots and two answers, slots 0 and 1 come into play and slot 2 gets null; answers
    // beyond the last slot are not shown.
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->SetAnswer(i < answers.size() ? answers[i] : nullptr);
        if (i < answers.size())
            _incomplete.push_back(_slots[i]);
    }
}

void AnswerSlotsBoard::SetDragDropEnabled(bool value) {
    for (const auto& slot : _slots)
        slot->SetDragDropEnabled(value);
}

void AnswerSlotsBoard::ShuffleIncompleteSlots() {
    std::vector<RoundAnswerPtr> answers;
    for (const auto& slot : _incomplete)
        answers.push_back(slot->GetAnswer());
    // Only the answers change places among the slots in play, so the number of right ones still to
    // be found stays the same.
    Shuffle(answers);
    for (size_t i = 0; i < answers.size(); ++i)
        _incomplete[i]->SetAnswer(answers[i]);
}

void AnswersDragDropController::SetupAnswers(const std::vector<RoundAnswerPtr>& answers) {
    _complete.clear();
    AnswerSlotsBoard::SetupAnswers(answers);
}

Promise<> AnswersDragDropController::WaitComplete() {
    // The child may have dropped the last right answer before anyone waits; a new source would
    // then have no drop left to complete it.
    return IsComplete() ? Promise<>() : _completionSource.emplace().promise;
}

Ref<SceneObject> AnswersDragDropController::GetCloseCorrectTransform(const SceneObject& target) const {
    Ref<SceneObject> closest;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& slot : IncompleteSlots()) {
        const float distance = glm::distance(slot->GetHintTarget().Position(), target.Position());
        // Of two right answers at the same distance, the later slot wins.
        if (slot->IsCorrect() && distance <= bestDistance) {
            closest = slot->GetHintTarget();
            bestDistance = distance;
        }
    }
    return closest;
}

void AnswersDragDropController::OnApplyReceiver(AnswerDragDropSlot& slot) {
    const Ref<AnswerDragDropSlot> accepted(slot);
    if (std::ranges::find(_complete, accepted) == _complete.end())
        _complete.push_back(accepted);
    // Listeners hear of the last right answer before the waiter is released and the round moves
    // on.
    success(slot);
    slot.SetVisible(false);
    if (IsComplete())
        SafeCompleteAndNull(_completionSource);
}

bool AnswersDragDropController::IsComplete() const {
    return std::ranges::none_of(IncompleteSlots(), [](const auto& slot) { return slot->IsCorrect(); });
}

} // namespace Ruridid
