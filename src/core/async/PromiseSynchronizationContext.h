#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <mutex>

namespace Ruridid {

/// Hands callbacks to the main thread's dispatcher.
struct PromiseSynchronizationContext {
    /// Runs the callback before returning.
    static void Send(const std::function<void()>& callback) { callback(); }
    /// Runs the callback in the next drain of posted work, in the order of posting.
    static void Post(std::function<void()> callback);
};

/// A work queue of its own, which any thread may post to.
class PromiseSynchronizationContextInternal {
public:
    static PromiseSynchronizationContextInternal& Instance();

    void Send(const std::function<void()>& callback) const { callback(); }
    void Post(std::function<void()> callback);
    /// Runs what was queued before the call. An exception leaves the rest queued.
    void Update();

private:
    std::recursive_mutex _mutex;
    std::deque<std::function<void()>> _asyncWorkQueue;
};

/// Drains PromiseSynchronizationContextInternal every frame.
class PromiseSynchronizationContextComponent : public Component {
    void OnUpdate() override { PromiseSynchronizationContextInternal::Instance().Update(); }

    BOOST_DESCRIBE_CLASS(PromiseSynchronizationContextComponent, (Component), (), (), ())
};

} // namespace Ruridid
