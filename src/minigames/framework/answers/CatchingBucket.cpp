/*
 * Shows caught units: an accepted drop passes its answer's unit to the receiver's Bucket, which
 * keeps its places in a ring, and a place shows the unit and runs an animation until it is
 * cleared.
 */
#include "minigames/framework/answers/CatchingBucket.h"

#include "core/animation/TriggerAnimator.h"
#include "minigames/framework/answers/AnswerDragDrop.h"
#include "minigames/framework/units/ContentUnitViews.h"

namespace Ruridid::Minigames::Shopping {

void BucketPlace::Catch(IContentUnit& unit) {
    _unitSpriteView->SetContentUnit(&unit);
    _animator->Run();
}

void BucketPlace::Clear() {
    _unitSpriteView->SetContentUnit(nullptr);
    // An animator starts over when its object has been switched off.
    _animator->Object().SetActive(false);
    _animator->Object().SetActive(true);
}

void Bucket::OnCreate() {
    _places = RingQueue<Ref<BucketPlace>>(Object().FindAllInChildren<BucketPlace>());
}

void ReceiverAnimationHandler::OnCreate() {
    for (DragDropReceivers* receivers : Object().FindAllInChildren<DragDropReceivers>())
        receivers->applyReceiver += Bind(this, &ReceiverAnimationHandler::OnApplyReceiver);
}

void ReceiverAnimationHandler::OnApplyReceiver(const DragDropReceiverEventArgs& e) {
    // The dereference below relies on CheckReceiverCallback, which refuses an item without an
    // answer. The dragged object needs an AnswerDragDrop, and the receiver's object a Bucket.
    const RoundAnswerPtr& answer = e.dragDrop->Object().Get<AnswerDragDrop>().GetAnswer();
    e.receiver->Object().Get<Bucket>().Catch(*answer->GetUnit());
}

} // namespace Ruridid::Minigames::Shopping
