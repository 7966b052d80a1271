#pragma once

#include "core/async/Task.h"
#include "engine/scene/AsyncOperation.h"

namespace Ruridid {

/// A promise that ends when an engine operation does, at once if it has, and fails if the operation fails.
/// Terminating it leaves the operation running.
class AsyncOperationCompletionSource : public PromiseCompletionSource<> {
public:
    explicit AsyncOperationCompletionSource(AsyncOperation& operation);
};

/// A task that completes with 0 when an engine operation does, for as long as this object lives.
class AsyncOperationTaskAwait : public Tracked {
public:
    explicit AsyncOperationTaskAwait(std::shared_ptr<AsyncOperation> operation);

    const Task<int>& GetTask() const { return _task; }
    /// Leaves the task pending for ever.
    void Cancel();

private:
    void OnCompleted();

    std::shared_ptr<AsyncOperation> _async;
    std::optional<TaskCompletionSource<int>> _completionSource{std::in_place};
    Task<int> _task = _completionSource->task;
};

class IAsyncOperationProgressListener {
public:
    virtual ~IAsyncOperationProgressListener() = default;

    virtual void Report(float progress) = 0;
};

/// Ends with the operation's completion event; at once for a null one.
Promise<> ToPromise(const std::shared_ptr<AsyncOperation>& operation);

/// Looks at the operation once a frame and reports its progress each time, the last in the frame that finds it done.
Promise<> ToPromise(std::shared_ptr<AsyncOperation> operation, Delegate<void(float)> progress);

template <class T>
Promise<> ToPromise(std::shared_ptr<AsyncOperation> operation, T args,
                    std::type_identity_t<Delegate<void(T, float)>> progress) {
    return ToPromise(std::move(operation), [args, progress](float value) { progress(args, value); });
}

/// The same polling as a task. A listener must outlive it or be Tracked.
Task<> ToTask(std::shared_ptr<AsyncOperation> operation, Delegate<void(float)> progress = {});
Task<> ToTask(std::shared_ptr<AsyncOperation> operation, IAsyncOperationProgressListener& listener);

} // namespace Ruridid
