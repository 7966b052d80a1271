#pragma once

#include "engine/scene/Component.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

namespace Ruridid {

/// A pausable queue of work for the main thread, drained once a frame. Any thread may add to it. Only the first
/// context of an app is drained by itself. Create and destroy it on the main thread.
class PellowSynchronizationContext : public Tracked {
public:
    using Callback = std::function<void()>;

    explicit PellowSynchronizationContext(std::thread::id mainThreadId);

    /// Runs the callback on the main thread and returns when it has run, failed or been cleared. Nothing while paused.
    void Send(Callback callback);
    /// Queues the callback for the next drain. Nothing while paused.
    void Post(Callback callback);

    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    void Clear();
    /// A context over the same queue, neither paused nor drained by itself.
    std::unique_ptr<PellowSynchronizationContext> CreateCopy() const;

    /// Runs the work queued so far. A failure propagates, and leaves the rest for the next drain.
    void Update();

private:
    struct WorkQueue;

    PellowSynchronizationContext(std::shared_ptr<WorkQueue> queue, std::thread::id mainThreadId);

    std::shared_ptr<WorkQueue> _asyncWorkQueue;
    std::thread::id _mainThreadId;
    std::atomic<bool> _paused = false;
};

/// Drains a context every frame, from an object that survives scene changes.
class SynchronizationContextComponent : public Component {
public:
    static constexpr std::string_view kSynchronizationContextName = "PellowSynchronizationContext";

    /// Makes the object and gives it the context, unless a live one exists.
    static void Initialize(PellowSynchronizationContext& context);

    void OnUpdate() override;

private:
    Ref<PellowSynchronizationContext> _context;

    BOOST_DESCRIBE_CLASS(SynchronizationContextComponent, (Component), (), (), ())
};

} // namespace Ruridid
