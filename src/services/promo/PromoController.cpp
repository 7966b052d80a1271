/*
 * Runs the promotion from two starts, a tap on the button and the map's forced launch, which
 * report separately to analytics but share RunPromo. Only the forced launch asks the show
 * conditions; a tap needs no more than a link and no show in progress. The flag _isShowing is the
 * state they share, and RunPromo leaves testing it to its callers.
 */
#include "services/promo/PromoController.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "core/util/Disposable.h"
#include "data/analytics/AnalyticsConfig.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserPromos.h"
#include "engine/text/Text.h"
#include "services/promo/PromoDialog.h"
#include "services/promo/PromoPlatformUI.h"

namespace Ruridid {

bool PromoShowConditions::IsPromoEnabled() const {
    return _userPromoConfig->PromosUnlocked() && !_userPromoConfig->IsPromoCompleted(_promoConfig->GetId());
}

bool PromoShowConditions::CanForcePromoToday() const {
    // A negative last day lifts the wait. With an interval of 1 and a last show on day 5, day 5
    // gives 4 >= 5 and refuses, while day 6 gives 5 >= 5 and allows.
    const int last = _userPromoConfig->GetLastPromoShownDay();
    return last < 0 || _dateTimeService->GetCurrentPlayDay() - _showDaysInterval >= last;
}

void PromoButton::OnCreate() {
    Object().Get<Button>().click += Bind(this, [this] { clicked(); });
}

void PromoButton::SetActive(bool active) {
    _visibleAnimator->SetValue(active);
}

void PromoController::OnCreate() {
    _button->clicked += Bind(this, [this] { RunFromButton().Forget(); });
}

bool PromoController::HasLink() const {
    return _promoConfig->HasLink(_runner->GetPlatform());
}

void PromoController::Initialize() {
    _button->SetActive(HasLink());
}

Promise<> PromoController::RunFromButton() {
    if (_isShowing)
        co_return;
    _analyticsConfig->PromoButtonLaunch();
    if (co_await RunPromo(_promoConfig->GetId()))
        _analyticsConfig->PromoButtonConversion();
}

Promise<> PromoController::ForceRunPromo() {
    if (!HasLink() || !_conditions->CanForcePromo())
        co_return;
    co_await Timeline::Delay(_showDelay);
    // The button may have been tapped meanwhile.
    if (_isShowing || !_conditions->CanForcePromo())
        co_return;
    _analyticsConfig->PromoForceLaunch();
    if (co_await RunPromo(_promoConfig->GetId()))
        _analyticsConfig->PromoForceConversion();
}

Promise<bool> PromoController::RunPromo(std::string id) {
    if (!HasLink())
        co_return false;
    // Set before the first wait, so that a tap or a forced launch during the dialog finds it true;
    // the guard below clears it on every way out.
    _isShowing = true;
    const Disposable showing(Bind(this, [this] { _isShowing = false; }));
    _userPromoConfig->OnShowPromo(_dateTimeService->GetCurrentPlayDay());
    const bool converted = co_await _runner->RunPromo();
    if (converted)
        _userPromoConfig->OnStoreConversion(id);
    co_return converted;
}

void RegisterPromo(Registry& registry) {
    RegisterPromoDialog(registry);
    registry.Add<PromoShowConditions, PromoButton, PromoController, PromoAndroidUI, PromoIosUI>();
}

} // namespace Ruridid
