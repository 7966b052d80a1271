/*
 * Passes events, advertising revenue and id requests on to the running app's backend, as far as
 * the adapter's settings allow. The config half picks the settings for a platform and builds the
 * adapter with them.
 */
#include "core/analytics/AppMetricaAdapter.h"

#include "engine/base/Log.h"

namespace Ruridid {

// Turns the callback into a promise. The callback may run before the request returns, as the
// journal's does, so the source is made first and the lambda holds its own copy.
Promise<std::string> AppMetricaIdRequest::Execute() {
    PromiseCompletionSource<std::string> idSource;
    AppMetrica::Instance().RequestAppMetricaDeviceID(
        [idSource](std::string id, auto error) { idSource.SetResult(error ? "" : std::move(id)); });
    co_return co_await idSource.promise;
}

void AppMetricaAdapter::ReportEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (_config.SendEvents())
        AppMetrica::Instance().ReportEvent(eventName, parameters);
}

void AppMetricaAdapter::ReportAdRevenue(const AnalyticsAdRevenue& adRevenue) {
    // The fields that AnalyticsAdRevenue lacks, such as the advertisement's type and the payload,
    // stay empty.
    if (_config.SendAdRevenue())
        AppMetrica::Instance().ReportAdRevenue({.adRevenue = adRevenue.revenue,
                                                .currency = adRevenue.isoCurrencyCode,
                                                .adNetwork = adRevenue.adNetwork,
                                                .adUnitId = adRevenue.adUnitId,
                                                .adPlacementId = adRevenue.adPlacementId,
                                                .precision = adRevenue.precision});
}

// An exception ends as an empty id too, so a caller can't tell it from an error that the backend
// answered with.
Promise<std::string> AppMetricaAdapter::RequestUserId() {
    try {
        co_return co_await AppMetricaIdRequest::Execute();
    } catch (const std::exception&) {
        Log::Error("App metrica id request error");
        co_return "";
    }
}

std::shared_ptr<IEventsAdapter> AppMetricaEventAdapterConfig::CreateInstance() const {
    return CreatePlatformInstance(AppMetricaPlatform::Android);
}

std::shared_ptr<IEventsAdapter>
AppMetricaEventAdapterConfig::CreatePlatformInstance(AppMetricaPlatform platform) const {
    // The first entry for the platform wins, and a second one for it has no effect. With no entry
    // the default settings apply.
    const auto own = std::ranges::find(_configs, platform, &AppMetricaConfig::GetPlatform);
    return std::make_shared<AppMetricaAdapter>(own == _configs.end() ? _defaultConfigs : *own);
}

void AppMetricaEventAdapterConfig::InstantiatePrefabs(SceneObject& parent) const {
    if (_template)
        _template->Instantiate(parent);
}

} // namespace Ruridid
