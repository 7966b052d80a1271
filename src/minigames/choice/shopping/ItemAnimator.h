#pragma once

#include "minigames/framework/answers/AnswersAnimator.h"

namespace Ruridid {
class AudioConfig;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Shopping {

/// Pops a round's items up in their slots, and away again, one by one in a random order.
class ItemAnimator : public AnswersAnimator {
public:
    Promise<> ShowAsync(AnswerSlots slots) override;
    Promise<> HideAsync(AnswerSlots slots) override;

private:
    float _showDelay = 0.2f, _hideDelay = 0.2f;
    /// The pause after the last one has gone.
    float _refreshDelay = 0.5f;
    Ref<AudioConfig> _appearSound, _disappearSound;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(ItemAnimator, (Component), (), (),
                         (_showDelay, _hideDelay, _refreshDelay, _appearSound, _disappearSound, _tovuAudio))
};

/// Shows and hides the item of one slot.
class ItemSlotAnimator : public AnswerSlotBoolAnimator {
    BOOST_DESCRIBE_CLASS(ItemSlotAnimator, (AnswerSlotBoolAnimator), (), (), ())
};

} // namespace Ruridid::Minigames::Shopping
