#pragma once

#include "map/menu/UIMenuScroll.h"
#include "map/rewards/RewardsUIController.h"

namespace Ruridid {

/// The arrows that jump along the rewards strip.
class RewardsUINavigation : public ScrollUINavigation {
public:
    void GetShortcuts(std::vector<float>& shortcuts) override;
    void ScrollTo(float position) override { _rewardsUIController->ScrollTo(position); }

private:
    Inject<RewardsUIController> _rewardsUIController;

    BOOST_DESCRIBE_CLASS(RewardsUINavigation, (ScrollUINavigation), (), (), (_rewardsUIController))
};

/// Scrolls the strip wherever the rewards panel asks.
class RewardsScrollToProgress : public Component {
    void OnCreate() override;

    Inject<RewardsUIController> _rewardsUIController;
    Ref<UIMenuScroll> _scroll;

    BOOST_DESCRIBE_CLASS(RewardsScrollToProgress, (Component), (), (), (_rewardsUIController, _scroll))
};

} // namespace Ruridid
