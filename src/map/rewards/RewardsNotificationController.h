/*
 * Pairs a view that formats a count with a controller that takes the count from the user's data.
 */
#pragma once

#include "engine/scene/Component.h"
#include "map/scenario/MapSteps.h"

namespace Ruridid {

class BoolAnimator;
class Text;
class UserProgressConfig;

class RewardsNotificationView : public Component {
public:
    void SetCount(int count);

private:
    Ref<Text> _text;
    // The count replaces {0}, so a changed format must keep that mark to show the number.
    std::string _textFormat = "+{0}";

    BOOST_DESCRIBE_CLASS(RewardsNotificationView, (Component), (), (), (_text, _textFormat))
};

/// The badge that counts the rewards waiting to be opened.
class RewardsNotificationController : public Component, public IRewardsNotification {
public:
    // Nothing here listens for changes, so it must be called again whenever the new rewards
    // change.
    void UpdateNotification() override;

private:
    Ref<RewardsNotificationView> _notificationView;
    std::vector<Ref<BoolAnimator>> _animators;
    Inject<UserProgressConfig> _userProgress;

    BOOST_DESCRIBE_CLASS(RewardsNotificationController, (Component), (), (),
                         (_notificationView, _animators, _userProgress))
};

} // namespace Ruridid
