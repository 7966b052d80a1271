/*
 * Declares the adapter between the app's analytics and the AppMetrica backend, with the config
 * that creates it. The config holds settings by platform, and the adapter gets a copy of one of
 * them when it is created.
 */
#pragma once

#include "core/analytics/AppMetrica.h"
#include "core/analytics/TovuAnalytics.h"

namespace Ruridid {

enum class AppMetricaPlatform { None, Ios, Android };
BOOST_DESCRIBE_ENUM(AppMetricaPlatform, None, Ios, Android)

/// What is passed on to the backend on one platform.
class AppMetricaConfig {
public:
    AppMetricaConfig() = default;
    AppMetricaConfig(AppMetricaPlatform platform, bool sendEvents, bool sendAdRevenue)
        : _platform(platform), _sendEvents(sendEvents), _sendAdRevenue(sendAdRevenue) {}

    AppMetricaPlatform GetPlatform() const { return _platform; }
    bool SendEvents() const { return _sendEvents; }
    bool SendAdRevenue() const { return _sendAdRevenue; }

private:
    // An entry left at None is not found when the settings for Ios or Android are looked up.
    AppMetricaPlatform _platform = AppMetricaPlatform::None;
    // Both kinds of report are on unless the config's data turns them off.
    bool _sendEvents = true;
    bool _sendAdRevenue = true;

    BOOST_DESCRIBE_CLASS(AppMetricaConfig, (), (), (), (_platform, _sendEvents, _sendAdRevenue))
};

namespace AppMetricaIdRequest {
/// The backend's id of this device; empty when the backend answers with an error.
Promise<std::string> Execute();
} // namespace AppMetricaIdRequest

// It implements both interfaces because AdRevenueEventInvoker finds the second by a dynamic_cast
// from the first; without it, revenue events would not reach this backend.
class AppMetricaAdapter : public IEventsAdapter, public IAdRevenueEventsAdapter {
public:
    // The config gives the same name as the adapter. User ids are filed under it, so it must
    // differ from the names of the other adapters.
    static constexpr const char* kName = "AppMetrica";

    explicit AppMetricaAdapter(AppMetricaConfig config) : _config(config) {}

    std::string GetName() const override { return kName; }
    void ReportEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void ReportAdRevenue(const AnalyticsAdRevenue& adRevenue) override;
    Promise<std::string> RequestUserId() override;

private:
    // A copy, so the adapter doesn't depend on the lifetime of the config that made it.
    AppMetricaConfig _config;
};

class AppMetricaEventAdapterConfig : public AnalyticEventsAdapterConfig {
public:
    std::string GetName() const override { return AppMetricaAdapter::kName; }
    std::shared_ptr<IEventsAdapter> CreateInstance() const override;
    std::shared_ptr<IEventsAdapter> CreatePlatformInstance(AppMetricaPlatform platform) const;
    void InstantiatePrefabs(SceneObject& parent) const override;

private:
    AppMetricaConfig _defaultConfigs;
    std::vector<AppMetricaConfig> _configs;
    // Optional: when it is null, InstantiatePrefabs adds nothing to the parent.
    Ref<SceneObject> _template;

    BOOST_DESCRIBE_CLASS(AppMetricaEventAdapterConfig, (Config), (), (), (_defaultConfigs, _configs, _template))
};

} // namespace Ruridid
