#pragma once

#include "core/analytics/AnalyticsEvent.h"
#include "core/async/Promise.h"

#include <map>
#include <memory>

namespace Ruridid {

/// One analytics backend.
class IEventsAdapter {
public:
    virtual ~IEventsAdapter() = default;
    virtual std::string GetName() const = 0;
    virtual void ReportEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    /// The id under which the backend knows this device.
    virtual Promise<std::string> RequestUserId() = 0;
};

/// What a backend also implements to be told of advertising revenue.
class IAdRevenueEventsAdapter {
public:
    virtual ~IAdRevenueEventsAdapter() = default;
    virtual void ReportAdRevenue(const AnalyticsAdRevenue& adRevenue) = 0;
};

using EventsAdapters = std::vector<std::shared_ptr<IEventsAdapter>>;

/// A courier: it is given one event, then one adapter after another, and delivers the event in the form that it knows.
class IEventsInvoker {
public:
    virtual ~IEventsInvoker() = default;
    virtual bool IsActive() const { return true; }
    virtual bool IsEventSupported(const AnalyticsEvent& event) const = 0;
    /// The event must live until its last delivery.
    virtual void SetEvent(const AnalyticsEvent& event) = 0;
    virtual void SetAdapter(IEventsAdapter& adapter) = 0;
    virtual void InvokeEvent() = 0;
};

class DefaultEventsInvoker : public IEventsInvoker {
public:
    bool IsEventSupported(const AnalyticsEvent&) const override { return true; }
    void SetEvent(const AnalyticsEvent& event) override { _event = &event; }
    void SetAdapter(IEventsAdapter& adapter) override { _adapter = &adapter; }
    void InvokeEvent() override;

private:
    const AnalyticsEvent* _event = nullptr;
    IEventsAdapter* _adapter = nullptr;
};

class AdRevenueEventInvoker : public IEventsInvoker {
public:
    bool IsEventSupported(const AnalyticsEvent& event) const override;
    void SetEvent(const AnalyticsEvent& event) override;
    void SetAdapter(IEventsAdapter& adapter) override { _adapter = dynamic_cast<IAdRevenueEventsAdapter*>(&adapter); }
    void InvokeEvent() override;

private:
    AnalyticsAdRevenue _adRevenue;
    IAdRevenueEventsAdapter* _adapter = nullptr;
};

/// Hands each event to every adapter, through the first special invoker that supports it or else the default one.
class EventsReportInvoker {
public:
    EventsReportInvoker(EventsAdapters adapters, std::shared_ptr<IEventsInvoker> defaultInvoker,
                        std::vector<std::shared_ptr<IEventsInvoker>> specialInvokers);

    /// An adapter that fails is logged, and the others still get the event.
    void InvokeEventReport(const AnalyticsEvent& event) const;

private:
    void InvokeEvent(IEventsInvoker& invoker, const AnalyticsEvent& event) const;

    EventsAdapters _adapters;
    std::vector<std::shared_ptr<IEventsInvoker>> _specialInvokers;
    std::shared_ptr<IEventsInvoker> _defaultInvoker;
};

class IUserIdResponse {
public:
    virtual ~IUserIdResponse() = default;
    /// Logs an error and gives the empty text when that adapter has not answered.
    virtual std::string GetUserIdByAdapter(const std::string& adapterName) const = 0;
};

class AnalyticsUserIdResponse : public IUserIdResponse {
public:
    void AddUserId(const std::string& adapterName, std::string userId);
    std::string GetUserIdByAdapter(const std::string& adapterName) const override;

private:
    std::map<std::string, std::string> _userIds;
};

/// Asks the adapters, one after another, for their ids of this device.
class UserIdInvoker {
public:
    explicit UserIdInvoker(EventsAdapters adapters) : _adapters(std::move(adapters)) {}

    Promise<std::shared_ptr<IUserIdResponse>> RequestUserId() const { return Ask(_adapters); }

private:
    static Promise<std::shared_ptr<IUserIdResponse>> Ask(EventsAdapters adapters);

    EventsAdapters _adapters;
};

} // namespace Ruridid
