#pragma once

#include "core/async/Promise.h"
#include "core/util/Disposable.h"
#include "engine/scene/Component.h"

#include <map>
#include <typeindex>

namespace Ruridid {

/// The event that carries nothing.
struct VoidArgs {};

template <class TEvent>
using BusEvent = Delegate<void(const TEvent&)>;

/// The subscribers and waiters of one event type under one id.
template <class TEvent>
class EventInvoker {
public:
    void Invoke(const TEvent& event) {
        invoke(event);
        for (const Waiter& waiter : std::exchange(_waiters, {}))
            if (waiter.listener)
                waiter.completionSource.SetResult(event);
    }

    Promise<TEvent> WaitEvent(SceneObject& listener) {
        std::erase_if(_waiters, [](const Waiter& waiter) {
            return !waiter.listener || waiter.completionSource.promise.IsTerminated();
        });
        return _waiters.emplace_back(listener).completionSource.promise;
    }

    Event<const TEvent&> invoke;

private:
    struct Waiter {
        Ref<SceneObject> listener;
        PromiseCompletionSource<TEvent> completionSource;
    };

    std::vector<Waiter> _waiters;
};

/// Carries events between components that do not know each other. An event is addressed by its exact type and an id,
/// which is empty unless given. A subscriber bound to a component ends with it.
///
///     _eventBus->Subscribe(this, &ScoreView::OnSuccess);                        // void OnSuccess(const SuccessArgs&)
///     _eventBus->Subscribe<StopHintArgs>(Bind(this, &HintView::Hide));
///     _eventBus->Send(SuccessArgs());
class IEventBus {
public:
    virtual ~IEventBus() = default;

    template <class TEvent>
    void Subscribe(std::string_view eventId, BusEvent<TEvent> listener) {
        Locate<TEvent>(eventId)->invoke += std::move(listener);
    }
    template <class TEvent>
    void UnSubscribe(std::string_view eventId, const BusEvent<TEvent>& listener) {
        Locate<TEvent>(eventId)->invoke -= listener;
    }
    /// Calls the subscribers, then completes the waiters.
    template <class TEvent>
    void Send(std::string_view eventId, const TEvent& event) {
        Locate<TEvent>(eventId)->Invoke(event);
    }
    /// Completes with the next such event; never, if `listener` is destroyed first.
    template <class TEvent>
    Promise<TEvent> WaitEvent(std::string_view eventId, SceneObject& listener) {
        return Locate<TEvent>(eventId)->WaitEvent(listener);
    }
    /// Drops every subscriber and waiter.
    void Clear() { _invokers.clear(); }

    template <class TEvent>
    void Subscribe(BusEvent<TEvent> listener) {
        Subscribe<TEvent>({}, std::move(listener));
    }
    template <class TEvent>
    void UnSubscribe(const BusEvent<TEvent>& listener) {
        UnSubscribe<TEvent>(std::string_view(), listener);
    }
    template <class T, class Owner, class TEvent>
    void Subscribe(T* target, void (Owner::*method)(TEvent)) {
        Subscribe<std::remove_cvref_t<TEvent>>(Bind(target, method));
    }
    template <class T, class Owner, class TEvent>
    void UnSubscribe(T* target, void (Owner::*method)(TEvent)) {
        UnSubscribe<std::remove_cvref_t<TEvent>>(Bind(target, method));
    }
    template <class TEvent>
    void Send(const TEvent& event) {
        Send({}, event);
    }
    template <class TEvent>
    Promise<TEvent> WaitEvent(SceneObject& listener) {
        return WaitEvent<TEvent>({}, listener);
    }

    /// Sends the start event now, and the finish event when the handle lets go.
    template <class TStartEvent, class TFinishEvent>
    Disposable SendPair(const TStartEvent& startArgs, TFinishEvent finishArgs) {
        Send(startArgs);
        return Disposable(Bind(this, [this, finishArgs] { Send(finishArgs); }));
    }

private:
    /// Shared, so that a handler may clear the bus in the middle of a send.
    template <class TEvent>
    std::shared_ptr<EventInvoker<TEvent>> Locate(std::string_view eventId) {
        std::shared_ptr<void>& invoker = Slot(typeid(TEvent), eventId);
        if (!invoker)
            invoker = std::make_shared<EventInvoker<TEvent>>();
        return std::static_pointer_cast<EventInvoker<TEvent>>(invoker);
    }

    std::shared_ptr<void>& Slot(const std::type_info& type, std::string_view eventId);

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _invokers;
};

/// A bus that an installer makes for its scope.
class EventBus final : public IEventBus, public Tracked {};

/// A bus that lives on a scene object.
class EventBusComponent final : public Component, public IEventBus {
    BOOST_DESCRIBE_CLASS(EventBusComponent, (Component), (), (), ())
};

/// Sends its event on every Dispose.
template <class TEvent>
class SendBusEventOnDispose final : public IDisposable {
public:
    SendBusEventOnDispose(IEventBus& eventBus, TEvent event) : _eventBus(eventBus), _event(std::move(event)) {}

    void Dispose() override { _eventBus->Send(_event); }

private:
    Ref<IEventBus> _eventBus;
    TEvent _event;
};

} // namespace Ruridid
