#pragma once

#include "minigames/framework/answers/AnswersAnimator.h"

namespace Ruridid {
class AudioConfig;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Potions {

class Pot;
class PotionSlot;

/// Shows and hides all the pages at once, and stages a right answer.
class PotionsAnswersAnimator : public AnswersAnimator {
public:
    Promise<> ShowAsync(AnswerSlots pages) override;
    Promise<> HideAsync(AnswerSlots pages) override;
    /// The potion and its page meet over a blackout, the unit is said, and the potion goes into the pot.
    Promise<> RunRightAnswerAnimation(Ref<PotionSlot> potionSlot, Ref<AnswerDragDropSlot> pageSlot);

private:
    float _showDelay = 0.5f, _hideDelay = 0.5f, _centerAnimationDuration = 1;
    Inject<Pot> _pot;
    Ref<BoolAnimator> _blackout, _correctEffect;
    Ref<AudioConfig> _appearSound, _disappearSound, _potionHideSound, _effectSound;
    Ref<SceneObject> _potionCenterPoint, _pageCenterPoint;
    int _centerElementsOrder = 110;
    Inject<TovuAudio> _audio;

    BOOST_DESCRIBE_CLASS(PotionsAnswersAnimator, (Component), (), (),
                         (_showDelay, _hideDelay, _centerAnimationDuration, _pot, _blackout, _correctEffect,
                          _appearSound, _disappearSound, _potionHideSound, _effectSound, _potionCenterPoint,
                          _pageCenterPoint, _centerElementsOrder, _audio))
};

} // namespace Ruridid::Minigames::Potions
