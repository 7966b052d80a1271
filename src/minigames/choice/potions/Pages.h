#pragma once

#include "engine/animation/Ease.h"
#include "minigames/framework/answers/AnswersAnimator.h"
#include "minigames/framework/answers/AnswersDragDropController.h"

namespace Ruridid {
class AudioConfig;
class SortingGroup;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Potions {

/// The board of pages, which hands over each accepted page and leaves hiding it to the caller.
class PotionsAnswersDragDropController : public AnswerSlotsBoard {
public:
    /// The pages not yet placed in this round.
    const AnswerSlots& ActiveSlots() const { return IncompleteSlots(); }
    Promise<Ref<AnswerDragDropSlot>> WaitComplete() { return _completionSource.emplace().promise; }

private:
    void OnApplyReceiver(AnswerDragDropSlot& slot) override { SafeCompleteAndNull(_completionSource, slot); }

    std::optional<PromiseCompletionSource<Ref<AnswerDragDropSlot>>> _completionSource;

    BOOST_DESCRIBE_CLASS(PotionsAnswersDragDropController, (Component), (), (), ())
};

/// Lets a page be accepted only by the potion slot that holds its very answer.
class PotionsReceiverCheck : public Component, public ICustomReceiverCheck {
public:
    bool Check(const RoundAnswerPtr& answer, DragDropReceiver& receiver) override;

    BOOST_DESCRIBE_CLASS(PotionsReceiverCheck, (Component), (), (), ())
};

/// The part of a page that flies to the middle.
class PageTween : public Component {
public:
    Promise<> MoveTo(Vec3 point);
    /// Back onto its page, in its usual order.
    void SetDefault();
    void SetSortingOrder(int order);

private:
    Inject<SortingGroup> _sorting;
    int _defaultOrder = 0;
    float _moveDuration = 0.5f;
    Ease _moveEasing = Ease::OutQuad;

    BOOST_DESCRIBE_CLASS(PageTween, (Component), (), (), (_sorting, _defaultOrder, _moveDuration, _moveEasing))
};

/// Rustles when its page is picked up.
class PageSounds : public Component {
    void OnCreate() override;

    Ref<AudioConfig> _beginDragSound;
    Inject<TovuAudio> _audio;

    BOOST_DESCRIBE_CLASS(PageSounds, (Component), (), (), (_beginDragSound, _audio))
};

class PageSlotAnimator : public AnswerSlotBoolAnimator {
    BOOST_DESCRIBE_CLASS(PageSlotAnimator, (AnswerSlotBoolAnimator), (), (), ())
};

/// Shakes the potion slot that refused its page.
class PageOnCancelReceiver : public Component {
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(PageOnCancelReceiver, (Component), (), (), ())
};

} // namespace Ruridid::Minigames::Potions
