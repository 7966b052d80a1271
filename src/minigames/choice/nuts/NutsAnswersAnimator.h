#pragma once

#include "minigames/framework/answers/AnswersAnimator.h"

namespace Ruridid {
class AudioConfig;
class SortingGroup;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::Nuts {

class BasketAnimator;

/// Shows, hides and cracks one nut.
class NutSlotAnimator : public AnswerSlotBoolAnimator {
public:
    bool IsVisible() const;
    void Broke();

private:
    Inject<TriggerAnimator> _brokeAnimator;

    BOOST_DESCRIBE_CLASS(NutSlotAnimator, (AnswerSlotBoolAnimator), (), (), (_brokeAnimator))
};

/// A squirrel that jumps between its branch and the basket. Its animations drive `_amountTopBot`.
class SquirrelAnimator : public Component {
public:
    void SetSwing(bool value);
    void SetKeep(bool value);
    void JumpTop();
    void JumpBot();
    Promise<> JumpTopAsync();
    Promise<> JumpBotAsync();

private:
    void OnLateUpdate() override;

    Ref<BoolAnimator> _keepAnimator, _swingAnimator;
    Ref<TriggerAnimator> _jumpTopAnimator, _jumpBotAnimator;
    Ref<SceneObject> _rootTransform, _jumpTop, _jumpBot;
    /// 0 on the branch, 1 at the basket.
    float _amountTopBot = 0;

    BOOST_DESCRIBE_CLASS(SquirrelAnimator, (Component), (), (),
                         (_keepAnimator, _swingAnimator, _jumpTopAnimator, _jumpBotAnimator, _rootTransform, _jumpTop,
                          _jumpBot, _amountTopBot))
};

/// Stages the nuts. Before the first ones, and after a run of mistakes, the squirrels jump down and take the basket;
/// at such a run they jump back up and shake the trees, and the nuts crack.
class NutsAnswersAnimator : public AnswersAnimator {
public:
    Promise<> ShowAsync(AnswerSlots slots) override;
    Promise<> HideAsync(AnswerSlots slots) override;
    Promise<> HideMistakeAsync(AnswerSlots slots);
    Promise<> JumpBotAndKeep();
    Promise<> JumpTopAndSwing();
    static bool AreAllVisibleIncorrect(const AnswerSlots& slots);
    void SetSwing(bool value);

private:
    void OnCreate() override;
    void SetKeep(bool value);
    Promise<> Jump(void (SquirrelAnimator::*jump)(), int sortingOrder);
    Promise<> HideInTurn(AnswerSlots slots);

    float _showDelay = 0.2f, _brokeDelay = 0.2f, _hideDelay = 0.2f, _jumpDelay = 0.2f, _jumpFinishDelay = 0.47f;
    std::vector<Ref<SquirrelAnimator>> _squirrelAnimators;
    std::vector<Ref<BoolAnimator>> _swingTrees;
    Ref<BasketAnimator> _basketAnimator;
    Ref<AudioConfig> _appearSound;
    /// Brings the basket in front while the nuts fall.
    Ref<SortingGroup> _basketSortGroup;
    Ref<SortingGroup> _squirrelsSortGroup;
    int _squirrelsSortingOrder = -20;
    Inject<TovuAudio> _tovuAudio;
    int _originSquirrelsSortingOrder = 0;
    bool _needJump = true;

    BOOST_DESCRIBE_CLASS(NutsAnswersAnimator, (Component), (), (),
                         (_showDelay, _brokeDelay, _hideDelay, _jumpDelay, _jumpFinishDelay, _squirrelAnimators,
                          _swingTrees, _basketAnimator, _appearSound, _basketSortGroup, _squirrelsSortGroup,
                          _squirrelsSortingOrder, _tovuAudio))
};

} // namespace Ruridid::Minigames::Nuts
