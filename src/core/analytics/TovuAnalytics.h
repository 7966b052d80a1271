#pragma once

#include "core/analytics/EventsInvokers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Config.h"

#include <deque>

namespace Ruridid {

class Registry;

/// Makes the adapter of one analytics backend.
class AnalyticEventsAdapterConfig : public Config {
public:
    virtual std::string GetName() const = 0;
    virtual std::shared_ptr<IEventsAdapter> CreateInstance() const = 0;
    /// Creates the scene objects that the backend needs.
    virtual void InstantiatePrefabs(SceneObject& parent) const = 0;
};

/// The backends that events go to, in order.
class TovuAnalyticsConfig : public Config {
public:
    static constexpr const char* kDefaultConfigPath = "Tovu.Analytics/TovuAnalyticsConfig";

    EventsAdapters GetEventAdapters() const;
    void InstantiatePrefabs(SceneObject& parent) const;

private:
    std::vector<Ref<AnalyticEventsAdapterConfig>> _eventAdapterConfigs;

    BOOST_DESCRIBE_CLASS(TovuAnalyticsConfig, (Config), (), (), (_eventAdapterConfigs))
};

class IAnalyticsFacade {
public:
    virtual ~IAnalyticsFacade() = default;
    /// Queues an event. Add its parameters at once: the reference ends when the next update sends it.
    virtual AnalyticsEvent& Report(std::string eventName) = 0;
    /// Empty when the adapter has no id to give.
    virtual Promise<std::string> RequestUserIdByAdapter(std::string adapterName) = 0;
    virtual Promise<std::shared_ptr<IUserIdResponse>> RequestUserId() = 0;
};

/// Keeps the reported events and hands them to the adapters once a frame, and once more when the app ends.
class AnalyticsFacade : public Component, public IAnalyticsFacade {
public:
    Ref<TovuAnalyticsConfig> config;

    /// Makes the adapters of `config` anew; does nothing without one.
    void ApplyConfig();

    AnalyticsEvent& Report(std::string eventName) override { return _events.emplace_back(std::move(eventName)); }
    Promise<std::string> RequestUserIdByAdapter(std::string adapterName) override;
    Promise<std::shared_ptr<IUserIdResponse>> RequestUserId() override { return _userIdInvoker.RequestUserId(); }

private:
    void OnUpdate() override { Drain(); }
    void OnDestroy() override { Drain(); }
    void Drain();

    std::deque<AnalyticsEvent> _events;
    std::optional<EventsReportInvoker> _eventsReportInvoker;
    UserIdInvoker _userIdInvoker{{}};
};

/// The way to the app's one analytics facade, which its first use creates.
namespace TovuAnalytics {

inline constexpr const char* kGameObjectName = "TovuAnalytics";

IAnalyticsFacade& GetFacade();
bool IsInitialized();
/// Applies the loaded configuration again.
void Init();
/// Gives a configuration to a facade that has none.
void Init(TovuAnalyticsConfig& config);

} // namespace TovuAnalytics

namespace AdRevenueAnalyticsFacadeExtension {

AnalyticsEvent& ReportAdRevenue(IAnalyticsFacade& facade, Decimal revenue, const std::string& isoCurrencyCode);
AnalyticsEvent& ReportAdRevenue(IAnalyticsFacade& facade, Decimal revenue, const std::string& isoCurrencyCode,
                                const std::string& adUnitId, const std::string& adNetwork,
                                const std::string& adPlacementId, const std::string& precision);

} // namespace AdRevenueAnalyticsFacadeExtension

void RegisterAnalytics(Registry& registry);

} // namespace Ruridid
