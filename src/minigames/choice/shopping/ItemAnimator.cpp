/*
 * Shows and hides a round's items one at a time, with a sound for each. The slots are shuffled
 * first, and the delay between them sets the pace.
 */
#include "minigames/choice/shopping/ItemAnimator.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/Timeline.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Shopping {

Promise<> ItemAnimator::ShowAsync(AnswerSlots slots) {
    Shuffle(slots);
    for (const Ref<AnswerDragDropSlot>& slot : slots) {
        // The item goes back to its origin before it becomes visible, so it does not appear where
        // it was last left.
        slot->SetOriginPosition(true);
        _tovuAudio->Play(_appearSound);
        slot->SetVisible(true);
        co_await Timeline::Delay(_showDelay);
    }
}

Promise<> ItemAnimator::HideAsync(AnswerSlots slots) {
    Shuffle(slots);
    for (const Ref<AnswerDragDropSlot>& slot : slots) {
        _tovuAudio->Play(_disappearSound);
        slot->SetVisible(false);
        co_await Timeline::Delay(_hideDelay);
    }
    co_await Timeline::Delay(_refreshDelay);
}

} // namespace Ruridid::Minigames::Shopping
