#pragma once

#include "core/async/Promise.h"
#include "core/util/VoidType.h"

#include <future>

namespace Ruridid {

/// The result of work that any thread may complete: a shared future which stays pending, rather than breaks, when
/// its producer walks away.
template <class T = VoidType>
class Task {
public:
    Task(std::future<T> future, std::shared_ptr<void> producer = {})
        : _future(std::move(future)), _producer(std::move(producer)) {}

    /// Also true when it has failed.
    bool IsCompleted() const { return _future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; }
    /// Blocks until it is complete, and throws its failure.
    T GetResult() const { return _future.get(); }

private:
    std::shared_future<T> _future;
    std::shared_ptr<void> _producer;
};

/// The producing side of a Task. Copies share it.
template <class T = VoidType>
class TaskCompletionSource {
    std::shared_ptr<std::promise<T>> _promise = std::make_shared<std::promise<T>>();

public:
    /// Each throws when the task is complete already.
    void SetResult(T result) const { _promise->set_value(std::move(result)); }
    void SetException(std::exception_ptr exception) const { _promise->set_exception(std::move(exception)); }

    Task<T> task{_promise->get_future(), _promise};
};

template <class T>
void SafeCompleteAndNull(std::optional<TaskCompletionSource<T>>& completion, std::type_identity_t<T> result) {
    if (const auto taken = std::exchange(completion, std::nullopt))
        taken->SetResult(std::move(result));
}

namespace Detail {

template <class T, class Result>
Promise<> TaskToPromise(Task<T> task, PromiseCompletionSource<Result> completion) {
    while (!task.IsCompleted())
        co_await Promise<>::Yield();
    if constexpr (std::is_void_v<Result>) {
        task.GetResult();
        completion.SetResult();
    } else {
        completion.SetResult(task.GetResult());
    }
}

template <class T, class Result>
Promise<> PromiseToTask(Promise<T> promise, TaskCompletionSource<Result> completion) {
    if constexpr (std::is_void_v<T>) {
        co_await promise;
        completion.SetResult({});
    } else {
        completion.SetResult(co_await promise);
    }
}

} // namespace Detail

// Neither bridge carries a failure across: it is logged as unhandled, and the other side stays pending.

/// Completes on the main thread, whichever thread completes the task.
template <class T>
auto ToPromise(Task<T> task) {
    const PromiseCompletionSource<std::conditional_t<std::is_same_v<T, VoidType>, void, T>> completion;
    Detail::TaskToPromise(std::move(task), completion).Forget();
    return completion.promise;
}

/// A terminated promise completes the task with the default value.
template <class T>
auto ToTask(Promise<T> promise) {
    const TaskCompletionSource<std::conditional_t<std::is_void_v<T>, VoidType, T>> completion;
    Detail::PromiseToTask(promise, completion).Forget();
    return completion.task;
}

} // namespace Ruridid
