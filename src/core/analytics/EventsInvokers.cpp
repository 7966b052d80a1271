/*
 * Delivers each event to the adapters and collects the adapters' user ids. EventsReportInvoker
 * chooses one invoker for an event, gives it the event, and then sets and invokes it for one
 * adapter after another. The invokers keep the current event and adapter between those calls, so
 * the order SetEvent, SetAdapter, InvokeEvent matters.
 */
#include "core/analytics/EventsInvokers.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace Ruridid {

using namespace AdRevenueParameters;

// The event is held by pointer and isn't checked here, so SetEvent must come before this once an
// adapter is set.
void DefaultEventsInvoker::InvokeEvent() {
    if (_adapter)
        _adapter->ReportEvent(_event->eventName, _event->parameters);
}

// The types must match exactly: an event whose revenue is a float is not supported here and goes
// out through the default invoker as an ordinary event.
bool AdRevenueEventInvoker::IsEventSupported(const AnalyticsEvent& event) const {
    return event.eventName == AdRevenueEvents::kAdRevenue && event.HasParam<Decimal>(kRevenue) &&
           event.HasParam<std::string>(kIsoCurrencyCode);
}

// Only the revenue and the currency are sure to be there; the other parameters read as empty text
// when they are missing.
void AdRevenueEventInvoker::SetEvent(const AnalyticsEvent& event) {
    _adRevenue = {.revenue = event.GetParam<Decimal>(kRevenue),
                  .isoCurrencyCode = event.GetParam<std::string>(kIsoCurrencyCode),
                  .adNetwork = event.GetParam<std::string>(kAdNetwork),
                  .adUnitId = event.GetParam<std::string>(kAdUnitId),
                  .adPlacementId = event.GetParam<std::string>(kAdPlacementId),
                  .precision = event.GetParam<std::string>(kPrecision)};
}

void AdRevenueEventInvoker::InvokeEvent() {
    // Null when the adapter doesn't take advertising revenue, since the cast in SetAdapter fails.
    // Such an adapter isn't told of the event in any other form.
    if (_adapter)
        _adapter->ReportAdRevenue(_adRevenue);
}

EventsReportInvoker::EventsReportInvoker(EventsAdapters adapters, std::shared_ptr<IEventsInvoker> defaultInvoker,
                                         std::vector<std::shared_ptr<IEventsInvoker>> specialInvokers)
    : _adapters(std::move(adapters)),
      _specialInvokers(std::move(specialInvokers)),
      _defaultInvoker(std::move(defaultInvoker)) {}

// The order of the special invokers decides when several support an event, because the search
// stops at the first.
void EventsReportInvoker::InvokeEventReport(const AnalyticsEvent& event) const {
    for (const auto& invoker : _specialInvokers)
        if (invoker->IsEventSupported(event))
            return InvokeEvent(*invoker, event);
    InvokeEvent(*_defaultInvoker, event);
}

void EventsReportInvoker::InvokeEvent(IEventsInvoker& invoker, const AnalyticsEvent& event) const {
    invoker.SetEvent(event);
    for (const auto& adapter : _adapters) {
        try {
            // Set anew for each adapter, inside the try block, so that one failure doesn't end the
            // loop.
            invoker.SetAdapter(*adapter);
            invoker.InvokeEvent();
        } catch (...) {
            Log::Exception("Reporting " + event.eventName);
        }
    }
}

// On a repeated name the id that came first is kept. Ask catches the error and logs it, so the
// request goes on.
void AnalyticsUserIdResponse::AddUserId(const std::string& adapterName, std::string userId) {
    if (!_userIds.emplace(adapterName, std::move(userId)).second)
        throw ArgumentError("Two analytics adapters are named " + adapterName);
}

std::string AnalyticsUserIdResponse::GetUserIdByAdapter(const std::string& adapterName) const {
    if (const auto found = _userIds.find(adapterName); found != _userIds.end())
        return found->second;
    Log::Error("Cant find user id for adapter " + adapterName);
    return {};
}

// Static, with the adapters taken by value: the coroutine owns its copy and can finish even if the
// UserIdInvoker is destroyed while an id is awaited.
Promise<std::shared_ptr<IUserIdResponse>> UserIdInvoker::Ask(EventsAdapters adapters) {
    const auto response = std::make_shared<AnalyticsUserIdResponse>();
    for (const auto& adapter : adapters) {
        try {
            // An adapter that throws gets no entry, which differs from one that answers with an
            // empty id: only the former makes GetUserIdByAdapter log an error.
            response->AddUserId(adapter->GetName(), co_await adapter->RequestUserId());
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    co_return response;
}

} // namespace Ruridid
