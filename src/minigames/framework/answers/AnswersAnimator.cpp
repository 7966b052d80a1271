/*
 * Shows and hides a round's slots one at a time, with a delay after each.
 */
#include "minigames/framework/answers/AnswersAnimator.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/Timeline.h"

namespace Ruridid {

Promise<> AnswersRandomMoveAnimator::ShowAsync(AnswerSlots dragDrops) {
    for (const auto& slot : dragDrops) {
        const Ref<SceneObject> start = _startPointsQueue.Dequeue();
        // This jump comes before the slot is shown, and the later call only sets the goal, so the
        // item appears at its start point and then travels home.
        slot->SetPosition((start ? *start : slot->Object()).Position(), true);
        slot->SetVisible(true);
        slot->SetOriginPosition(false);
        co_await Timeline::Delay(_showDelay);
    }
}

Promise<> AnswersRandomMoveAnimator::HideAsync(AnswerSlots dragDrops) {
    for (const auto& slot : dragDrops) {
        slot->SetVisible(false);
        co_await Timeline::Delay(_hideDelay);
    }
}

void AnswerSlotBoolAnimator::SetVisible(bool value) {
    _visibleAnimator->SetValue(value);
}

} // namespace Ruridid
