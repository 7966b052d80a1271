/*
 * Queues reported events in one scene component and passes them to the configured backends. The
 * first call for the facade creates the component, keeps it in a slot of the current app and loads
 * the default configuration if its asset is found. Applying a configuration builds one list of
 * adapters, which the event invoker and the user id invoker share. Reporting only appends to the
 * queue; the component's update and its destruction empty it.
 */
#include "core/analytics/TovuAnalytics.h"

#include "core/analytics/AppMetricaAdapter.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"

namespace Ruridid {
namespace {

struct FacadeSlot {
    Ref<AnalyticsFacade> facade;
};

AnalyticsFacade& Facade() {
    Ref<AnalyticsFacade>& facade = App::Current().Get<FacadeSlot>().facade;
    if (!facade) {
        facade = World::Current().PersistentRoot().AddChild(TovuAnalytics::kGameObjectName).Add<AnalyticsFacade>();
        const std::string address = Format("config/{0}", TovuAnalyticsConfig::kDefaultConfigPath);
        // When no such asset is found the facade is still created, with `config` unset, and Init
        // can supply one later.
        if (Assets::Current().Find(address, ".yaml"))
            facade->config = Configs::Load<TovuAnalyticsConfig>(address);
        facade->ApplyConfig();
    }
    return *facade;
}

} // namespace

EventsAdapters TovuAnalyticsConfig::GetEventAdapters() const {
    if (_eventAdapterConfigs.empty())
        Log::Info("No event adapters in analytics config");
    EventsAdapters adapters;
    for (const auto& adapterConfig : _eventAdapterConfigs)
        adapters.push_back(adapterConfig->CreateInstance());
    return adapters;
}

void TovuAnalyticsConfig::InstantiatePrefabs(SceneObject& parent) const {
    for (const auto& adapterConfig : _eventAdapterConfigs)
        adapterConfig->InstantiatePrefabs(parent);
}

void AnalyticsFacade::ApplyConfig() {
    if (!config)
        return;
    const EventsAdapters adapters = config->GetEventAdapters();
    config->InstantiatePrefabs(Object());
    _eventsReportInvoker = EventsReportInvoker(adapters, std::make_shared<DefaultEventsInvoker>(),
                                               {std::make_shared<AdRevenueEventInvoker>()});
    _userIdInvoker = UserIdInvoker(adapters);
}

// The name is taken by value because the coroutine needs it after the await, when the caller's
// string may be gone.
Promise<std::string> AnalyticsFacade::RequestUserIdByAdapter(std::string adapterName) {
    if (!config)
        co_return "";
    co_return (co_await RequestUserId())->GetUserIdByAdapter(adapterName);
}

// Each event leaves the queue before its report, so one that makes an adapter throw is not sent
// again, and events reported meanwhile go out in the same pass. Until a configuration has been
// applied there is no invoker, and drained events are dropped.
void AnalyticsFacade::Drain() {
    while (!_events.empty()) {
        const AnalyticsEvent event = std::move(_events.front());
        _events.pop_front();
        if (_eventsReportInvoker)
            _eventsReportInvoker->InvokeEventReport(event);
    }
}

IAnalyticsFacade& TovuAnalytics::GetFacade() {
    return Facade();
}

bool TovuAnalytics::IsInitialized() {
    // Reads the slot directly, because going through Facade() would create the facade just by
    // asking. True says nothing about a configuration.
    return bool(App::Current().Get<FacadeSlot>().facade);
}

void TovuAnalytics::Init() {
    if (Facade().config)
        Facade().ApplyConfig();
    else
        Log::Error("No default analytics config");
}

void TovuAnalytics::Init(TovuAnalyticsConfig& config) {
    // This call may itself load the default asset, so a configuration is accepted only if that was
    // not found and none was given earlier.
    if (Facade().config)
        return Log::Error("Multiple analytics config");
    Facade().config = config;
    Facade().ApplyConfig();
}

namespace AdRevenueAnalyticsFacadeExtension {

using namespace AdRevenueParameters;

AnalyticsEvent& ReportAdRevenue(IAnalyticsFacade& facade, Decimal revenue, const std::string& isoCurrencyCode) {
    return facade.Report(AdRevenueEvents::kAdRevenue)
        .AddParam(kRevenue, revenue)
        .AddParam(kIsoCurrencyCode, isoCurrencyCode);
}

AnalyticsEvent& ReportAdRevenue(IAnalyticsFacade& facade, Decimal revenue, const std::string& isoCurrencyCode,
                                const std::string& adUnitId, const std::string& adNetwork,
                                const std::string& adPlacementId, const std::string& precision) {
    return ReportAdRevenue(facade, revenue, isoCurrencyCode)
        .AddParam(kAdUnitId, adUnitId)
        .AddParam(kAdNetwork, adNetwork)
        .AddParam(kAdPlacementId, adPlacementId)
        .AddParam(kPrecision, precision);
}

} // namespace AdRevenueAnalyticsFacadeExtension

void RegisterAnalytics(Registry& registry) {
    registry.Add<TovuAnalyticsConfig, AppMetricaEventAdapterConfig, AnalyticsJournalSettings>();
}

} // namespace Ruridid
