#pragma once

#include "core/async/AsyncAwaiter.h"

#include <unordered_map>

namespace Ruridid {

/// One wait for a named event: await State.
class EventAwaiter {
public:
    /// Null once the event has come.
    const AsyncAwaiterPtr<>& State() const { return _state; }

    void Invoke() {
        if (const AsyncAwaiterPtr<> state = std::exchange(_state, nullptr))
            state->Complete();
    }

private:
    AsyncAwaiterPtr<> _state = std::make_shared<AsyncAwaiter<>>();
};

/// Waits queued under an event's name or under an object. Invoke completes those queued so far, in order.
class EventAwaiters {
public:
    std::shared_ptr<EventAwaiter> Enqueue(const std::string& eventId) { return Append(_awaiters[eventId]); }
    std::shared_ptr<EventAwaiter> Enqueue(const Tracked& object) { return Append(_objectAwaiters[object]); }
    void Invoke(const std::string& eventId) { InvokeAll(_awaiters.extract(eventId)); }
    void Invoke(const Tracked& object) { InvokeAll(_objectAwaiters.extract(object)); }

private:
    using Queue = std::vector<std::shared_ptr<EventAwaiter>>;

    static std::shared_ptr<EventAwaiter> Append(Queue& queue) {
        return queue.emplace_back(std::make_shared<EventAwaiter>());
    }

    static void InvokeAll(auto entry) {
        if (entry)
            for (const auto& awaiter : entry.mapped())
                awaiter->Invoke();
    }

    std::unordered_map<std::string, Queue> _awaiters;
    std::unordered_map<Ref<const Tracked>, Queue> _objectAwaiters;
};

} // namespace Ruridid
