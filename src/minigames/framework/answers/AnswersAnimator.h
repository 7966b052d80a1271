#pragma once

#include "core/util/Collections.h"
#include "minigames/framework/answers/AnswerDragDrop.h"

namespace Ruridid {

class BoolAnimator;

/// Brings a round's slots on stage and takes them off. It is given a copy of the list, since a quick child can take an
/// answer out of play while the rest are still arriving.
class AnswersAnimator : public Component {
public:
    virtual Promise<> ShowAsync(AnswerSlots dragDrops) = 0;
    virtual Promise<> HideAsync(AnswerSlots dragDrops) = 0;
};

/// Flies the items home one after another, each from a random start point. With no points they appear at home.
class AnswersRandomMoveAnimator : public AnswersAnimator {
public:
    Promise<> ShowAsync(AnswerSlots dragDrops) override;
    Promise<> HideAsync(AnswerSlots dragDrops) override;

private:
    void OnCreate() override { _startPointsQueue = RandomQueue(_startPoints); }

    std::vector<Ref<SceneObject>> _startPoints;
    float _showDelay = 0.1f, _hideDelay = 0.1f;
    RandomQueue<Ref<SceneObject>> _startPointsQueue;

    BOOST_DESCRIBE_CLASS(AnswersRandomMoveAnimator, (Component), (), (), (_startPoints, _showDelay, _hideDelay))
};

/// Shows and hides a slot through a BoolAnimator.
class AnswerSlotBoolAnimator : public AnswersDragDropSlotAnimator {
public:
    void SetVisible(bool value) override;

protected:
    Inject<BoolAnimator> _visibleAnimator;

    BOOST_DESCRIBE_CLASS(AnswerSlotBoolAnimator, (Component), (), (_visibleAnimator), ())
};

} // namespace Ruridid
