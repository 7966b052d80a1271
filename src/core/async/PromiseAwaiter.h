#pragma once

#include "engine/base/Event.h"

#include <boost/container/small_vector.hpp>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Ruridid {

/// The result of a promise that carries no value.
struct VoidTaskResult {};

/// Something that a flow waits on, through which termination travels down the chain of awaits.
class ITerminatePromiseListener {
public:
    virtual ~ITerminatePromiseListener() = default;

    virtual bool IsCompleted() const = 0;
    virtual void OnTerminatePromise() = 0;
};

/// What a flow can await. A class derived from it adds a `GetResult()`; `co_await x` takes a `std::shared_ptr` to one,
/// or anything that has `x.GetAwaiter()` or `GetAwaiter(x)` giving such a pointer.
class IAsyncAwaiter : public ITerminatePromiseListener {
public:
    virtual void OnCompleted(Action continuation) = 0;
};

/// Terminates the promises attached to it. It keeps no cancelled state: it can be cancelled again and again, and a
/// promise attached afterwards is not affected. Copies are the same token.
class PromiseCancellationToken {
public:
    PromiseCancellationToken() : _cancel(std::make_shared<Event<>>()) {}
    /// No token: attaching a promise to it, or cancelling it, does nothing.
    PromiseCancellationToken(std::nullptr_t) {}

    explicit operator bool() const { return _cancel != nullptr; }
    Event<>& CancelEvent() const { return *_cancel; }
    void Cancel() const {
        if (_cancel)
            (*_cancel)();
    }

private:
    std::shared_ptr<Event<>> _cancel;
};

/// The state that all the copies of one promise share, apart from its value.
class PromiseAwaiterBase : public IAsyncAwaiter,
                           public Tracked,
                           public std::enable_shared_from_this<PromiseAwaiterBase> {
public:
    bool IsCompleted() const override { return _completed; }
    bool IsTerminated() const { return _terminations > 0; }
    void OnTerminatePromise() override { TerminateInternal(); }
    void OnCompleted(Action continuation) override;

    void CompleteWithResult();
    void CompleteWithException(std::exception_ptr exception);
    /// Marks this and everything that it waits on as terminated, without completing any of them.
    void TerminateInternal();
    void Terminate();

    void AddToken(const PromiseCancellationToken& token);
    /// Detaches from every token.
    void Release();
    void AddTerminateListener(std::shared_ptr<ITerminatePromiseListener> listener);
    void RemoveCompleteListeners();
    /// Logs the exception in a later drain of posted work. False when there is none.
    bool ReportFailure() const;

    Event<> terminate;
    /// Raised at every completion, before the continuations.
    Event<> finish;

protected:
    void RethrowFailure() const;
    virtual void ResetResult() {}

    // Nearly every promise has one continuation and one awaited listener: keeping them inline saves allocations.
    boost::container::small_vector<Action, 1> _continuations;

private:
    friend class Flow;
    friend class Flows;

    std::exception_ptr _exception;
    std::vector<PromiseCancellationToken> _tokens;
    boost::container::small_vector<std::shared_ptr<ITerminatePromiseListener>, 1> _terminateListeners;
    unsigned _terminations = 0;
    bool _completed = false;
};

/// The state of a promise with a value. Only the last flow to await it resumes.
template <class T = void>
class PromiseAwaiter final : public PromiseAwaiterBase {
public:
    void OnCompleted(Action continuation) override {
        _continuations.clear();
        PromiseAwaiterBase::OnCompleted(std::move(continuation));
    }

    T GetResult() const {
        RethrowFailure();
        return _result;
    }

    /// The value itself, which leaves the default in its place.
    T TakeResult() {
        RethrowFailure();
        return std::exchange(_result, T{});
    }

    void StoreResult(T result) { _result = std::move(result); }

private:
    void ResetResult() override { _result = T{}; }

    T _result{};
};

/// The state of a promise without a value. Every flow that awaits it resumes, in order.
template <>
class PromiseAwaiter<void> final : public PromiseAwaiterBase {
public:
    void GetResult() const { RethrowFailure(); }
};

} // namespace Ruridid
