/*
 * Adapts engine operations to promises and tasks in two ways: by listening for the completion
 * event, or by polling once a frame to report progress. The ToTask functions are built on the
 * polled promise.
 */
#include "core/async/AsyncOperationExtension.h"

namespace Ruridid {

AsyncOperationCompletionSource::AsyncOperationCompletionSource(AsyncOperation& operation) {
    // Captures a copy of the promise, not `this`, because ToPromise destroys the source object as
    // it returns, while the handler may run much later.
    const auto complete = [&operation, promise = promise] {
        if (!operation.Failure())
            promise.SetResult();
        else if (!promise.IsTerminated())
            promise.SetException(operation.Failure());
    };
    if (operation.IsDone())
        complete();
    else
        operation.completed += complete;
}

AsyncOperationTaskAwait::AsyncOperationTaskAwait(std::shared_ptr<AsyncOperation> operation)
    : _async(std::move(operation)) {
    if (_async->IsDone())
        OnCompleted();
    else
        _async->completed += Bind(this, &AsyncOperationTaskAwait::OnCompleted);
}

void AsyncOperationTaskAwait::Cancel() {
    _async->completed -= Bind(this, &AsyncOperationTaskAwait::OnCompleted);
    _completionSource.reset();
}

void AsyncOperationTaskAwait::OnCompleted() {
    _async->completed -= Bind(this, &AsyncOperationTaskAwait::OnCompleted);
    SafeCompleteAndNull(_completionSource, 0);
}

Promise<> ToPromise(const std::shared_ptr<AsyncOperation>& operation) {
    return operation ? AsyncOperationCompletionSource(*operation).promise : Promise<>();
}

Promise<> ToPromise(std::shared_ptr<AsyncOperation> operation, Delegate<void(float)> progress) {
    while (operation && !operation->IsDone()) {
        // Yielding first means that an operation already done at the call reports nothing, while
        // one that finishes during the second yield reports twice. A failure is thrown only after
        // the last report.
        co_await Promise<>::Yield();
        progress(operation->Progress());
    }
    if (operation && operation->Failure())
        std::rethrow_exception(operation->Failure());
}

Task<> ToTask(std::shared_ptr<AsyncOperation> operation, Delegate<void(float)> progress) {
    return ToTask(ToPromise(std::move(operation), std::move(progress)));
}

Task<> ToTask(std::shared_ptr<AsyncOperation> operation, IAsyncOperationProgressListener& listener) {
    return ToTask(std::move(operation), Bind(&listener, &IAsyncOperationProgressListener::Report));
}

} // namespace Ruridid
