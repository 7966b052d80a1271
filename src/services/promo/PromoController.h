#pragma once

#include "engine/scene/Component.h"
#include "map/scenario/MapSteps.h"

namespace Ruridid {

class AnalyticsConfig;
class BoolAnimator;
class DateTimeService;
class PromoConfig;
class PromoRunner;
class UserPromoConfig;

/// Says when the promotion may open by itself.
class PromoShowConditions : public Component {
public:
    /// Unlocked, and never followed.
    bool IsPromoEnabled() const;
    bool CanForcePromoToday() const;
    bool CanForcePromo() const { return IsPromoEnabled() && CanForcePromoToday(); }

private:
    Ref<PromoConfig> _promoConfig;
    /// In play days.
    int _showDaysInterval = 1;
    Inject<UserPromoConfig> _userPromoConfig;
    Inject<DateTimeService> _dateTimeService;

    BOOST_DESCRIBE_CLASS(PromoShowConditions, (Component), (), (),
                         (_promoConfig, _showDaysInterval, _userPromoConfig, _dateTimeService))
};

/// The map's way to the promotion, on the object of its Button.
class PromoButton : public Component {
public:
    void SetActive(bool active);

    Event<> clicked;

private:
    void OnCreate() override;

    Ref<PromoConfig> _config;
    Ref<BoolAnimator> _visibleAnimator;

    BOOST_DESCRIBE_CLASS(PromoButton, (Component), (), (), (_config, _visibleAnimator))
};

/// Advertises another app on the map: at a tap of its button, and by itself when the conditions allow. While the
/// promotion has no link, it does neither.
class PromoController : public Component, public IMapPromo {
public:
    void Initialize() override;
    Promise<> ForceRunPromo() override;
    /// True when the link was followed. Any show postpones the next forced one.
    Promise<bool> RunPromo(std::string id);

private:
    void OnCreate() override;
    bool HasLink() const;
    Promise<> RunFromButton();

    Ref<PromoConfig> _promoConfig;
    Ref<PromoShowConditions> _conditions;
    Ref<PromoButton> _button;
    Ref<PromoRunner> _runner;
    float _showDelay = 1;
    Inject<UserPromoConfig> _userPromoConfig;
    Inject<AnalyticsConfig> _analyticsConfig;
    Inject<DateTimeService> _dateTimeService;
    bool _isShowing = false;

    BOOST_DESCRIBE_CLASS(PromoController, (Component), (), (),
                         (_promoConfig, _conditions, _button, _runner, _showDelay, _userPromoConfig, _analyticsConfig,
                          _dateTimeService))
};

void RegisterPromo(Registry& registry);

} // namespace Ruridid
