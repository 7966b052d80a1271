/*
 * Writes the number of new rewards on a badge, as it stands when UpdateNotification is called.
 */
#include "map/rewards/RewardsNotificationController.h"

#include "core/animation/BoolAnimator.h"
#include "data/user/UserProgress.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"

namespace Ruridid {

void RewardsNotificationView::SetCount(int count) {
    _text->SetText(Format(_textFormat, count));
}

void RewardsNotificationController::UpdateNotification() {
    const int count = int(_userProgress->GetUserData().GetNewRewards().size());
    _notificationView->SetCount(count);
    // The text is set at zero too: 3 gives "+3" and true, 0 gives "+0" and false.
    for (const Ref<BoolAnimator>& animator : _animators)
        animator->SetValue(count > 0);
}

} // namespace Ruridid
