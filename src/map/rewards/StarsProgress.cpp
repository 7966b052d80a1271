/*
 * The controller reads one kind of star count at the start and on each bonus, another in
 * ShowProgress, and pushes it to a view that redraws on every change.
 */
#include "map/rewards/StarsProgress.h"

#include "data/catalogue/RewardsOrder.h"
#include "engine/text/Text.h"
#include "map/ui/LookupConfigs.h"

#include <limits>

namespace Ruridid {

int WholeStars(double stars) {
    using Limits = std::numeric_limits<int>;
    // Converting an out-of-range double to int is undefined, hence the clamp first; 2147483648
    // gives 2147483647.
    return int(std::clamp<double>(stars, Limits::min(), Limits::max()));
}

void StarsProgressView::SetProgress(float value) {
    _progress = value;
    Refresh();
}

void StarsProgressView::SetMaxProgress(float value) {
    _maxProgress = value;
    Refresh();
}

void StarsProgressTextView::Refresh() {
    _text->SetText(_format->Format(WholeStars(GetProgress()), WholeStars(GetMaxProgress())));
}

void StarsProgressController::OnStart() {
    _progress->bonusStarsAdded += Bind(this, &StarsProgressController::UpdateProgress);
    UpdateProgress();
}

void StarsProgressController::UpdateProgress() {
    const int stars = _progress->GetUserData().GetStars(_starsInitType);
    _view->SetProgress(float(stars));
    // The maximum grows with the child: 120 stars against an order of 100 show as 120 of 120.
    // ShowProgress leaves this maximum as it was.
    _view->SetMaxProgress(float(std::max(stars, _rewardOrder->GetMaxStars())));
}

Promise<> StarsProgressController::ShowProgress() {
    _view->SetProgress(float(_progress->GetUserData().GetStars(_starsShowType)));
    return {};
}

} // namespace Ruridid
