/*
 * The strip's shortcuts come from the rewards panel, and the panel's scroll requests come back
 * through its event to move the scroll view.
 */
#include "map/rewards/RewardsUINavigation.h"

namespace Ruridid {

void RewardsUINavigation::GetShortcuts(std::vector<float>& shortcuts) {
    _rewardsUIController->GetShortcuts(shortcuts, OptimizeRange());
}

void RewardsScrollToProgress::OnCreate() {
    _rewardsUIController->rewardsProgressChanged +=
        Bind(this, [this](RewardsUIController&, RewardsProgressChangedEventArgs args) {
            _scroll->ScrollToContentAnchor(args.position);
        });
}

} // namespace Ruridid
