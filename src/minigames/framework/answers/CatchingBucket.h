#pragma once

#include "core/util/Collections.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class ContentUnitSpriteView;
class IContentUnit;
class TriggerAnimator;
struct DragDropReceiverEventArgs;
} // namespace Ruridid

namespace Ruridid::Minigames::Shopping {

/// Where a caught thing lies: in a trolley, in a wagon.
class BucketPlace : public Component {
public:
    void Catch(IContentUnit& unit);
    /// Empties the place and takes its animator back to the start.
    void Clear();

private:
    Ref<ContentUnitSpriteView> _unitSpriteView;
    Ref<TriggerAnimator> _animator;

    BOOST_DESCRIBE_CLASS(BucketPlace, (Component), (), (), (_unitSpriteView, _animator))
};

/// Puts what it catches into the places below it, in turn, starting again after the last.
class Bucket : public Component {
public:
    void Catch(IContentUnit& unit) { _places.Dequeue()->Catch(unit); }

private:
    void OnCreate() override;

    RingQueue<Ref<BucketPlace>> _places;

    BOOST_DESCRIBE_CLASS(Bucket, (Component), (), (), ())
};

/// Hands each accepted item below it to the Bucket of the receiver that accepted it.
class ReceiverAnimationHandler : public Component {
    void OnCreate() override;
    void OnApplyReceiver(const DragDropReceiverEventArgs& e);

    BOOST_DESCRIBE_CLASS(ReceiverAnimationHandler, (Component), (), (), ())
};

} // namespace Ruridid::Minigames::Shopping
