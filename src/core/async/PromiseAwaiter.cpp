/*
 * Settles a promise and passes termination down to whatever it waits on. Completion runs the
 * stored continuations at once, while TerminateInternal only counts, raises the event and tells
 * the listeners. Terminate combines the two, so awaiting flows go on with a default value.
 */
#include "core/async/PromiseAwaiter.h"

#include "core/async/Flow.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"

namespace Ruridid {

// Only stores the continuation, even on a completed promise, so callers check IsCompleted first.
void PromiseAwaiterBase::OnCompleted(Action continuation) {
    _continuations.push_back(std::move(continuation));
}

void PromiseAwaiterBase::CompleteWithResult() {
    // A handler may drop the last outside reference, so this one keeps the object alive to the
    // end.
    const auto self = shared_from_this();
    Release();
    _completed = true;
    finish();
    // The list is emptied before it runs; a continuation added meanwhile waits for another
    // completion.
    for (const Action& continuation : std::exchange(_continuations, {}))
        continuation();
}

void PromiseAwaiterBase::CompleteWithException(std::exception_ptr exception) {
    _exception = std::move(exception);
    CompleteWithResult();
}

void PromiseAwaiterBase::TerminateInternal() {
    const auto self = shared_from_this();
    ++_terminations;
    Flows::NoteTermination();
    terminate();
    // Iterates over a copy, as a listener's handlers may change the list.
    for (const auto& listener : decltype(_terminateListeners)(_terminateListeners))
        listener->OnTerminatePromise();
}

void PromiseAwaiterBase::Terminate() {
    const auto self = shared_from_this();
    Release();
    TerminateInternal();
    ResetResult();
    CompleteWithResult();
}

void PromiseAwaiterBase::AddToken(const PromiseCancellationToken& token) {
    if (!token)
        return;
    _tokens.push_back(token);
    token.CancelEvent() += Bind(this, &PromiseAwaiterBase::Terminate);
}

void PromiseAwaiterBase::Release() {
    for (const PromiseCancellationToken& token : _tokens)
        token.CancelEvent() -= Bind(this, &PromiseAwaiterBase::Terminate);
    _tokens.clear();
}

void PromiseAwaiterBase::AddTerminateListener(std::shared_ptr<ITerminatePromiseListener> listener) {
    _terminateListeners.push_back(std::move(listener));
}

void PromiseAwaiterBase::RemoveCompleteListeners() {
    const auto completed = std::ranges::remove_if(_terminateListeners, &ITerminatePromiseListener::IsCompleted,
                                                  &std::shared_ptr<ITerminatePromiseListener>::operator*);
    _terminateListeners.erase(completed.begin(), completed.end());
}

bool PromiseAwaiterBase::ReportFailure() const {
    // The exception is captured by value, because the promise may be gone when the post runs.
    if (_exception)
        App::Current().Post([exception = _exception] { Log::Exception("Unhandled exception", exception); });
    return _exception != nullptr;
}

void PromiseAwaiterBase::RethrowFailure() const {
    if (_exception)
        std::rethrow_exception(_exception);
}

} // namespace Ruridid
