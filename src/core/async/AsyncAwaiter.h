#pragma once

#include "core/async/PromiseAwaiter.h"

namespace Ruridid {

/// What every AsyncAwaiter holds apart from its result.
class AsyncAwaiterBase : public IAsyncAwaiter, public Tracked, public std::enable_shared_from_this<AsyncAwaiterBase> {
public:
    bool IsCompleted() const override { return _completed; }
    /// Replaces any earlier continuation.
    void OnCompleted(Action continuation) override { _continuation = std::move(continuation); }
    /// Drops the continuation, even one that is already on its way. An override also stops its source.
    void OnTerminatePromise() override { _continuation = nullptr; }

protected:
    /// Throws InvalidOperationError the second time.
    void MarkCompleted();

private:
    Action _continuation;
    bool _completed = false;
};

/// An awaiter that a callback completes. The waiting flow resumes in the next drain of posted work, never inside
/// Complete. Make it with `std::make_shared`, and await the pointer.
template <class T = void>
class AsyncAwaiter : public AsyncAwaiterBase {
public:
    void Complete(T result) {
        MarkCompleted();
        _result = std::move(result);
    }

    /// The default value before completion.
    T GetResult() const { return _result; }

private:
    T _result{};
};

template <>
class AsyncAwaiter<void> : public AsyncAwaiterBase {
public:
    void Complete() {
        MarkCompleted();
        Completed();
    }

    void GetResult() const {}

protected:
    /// Where a derived awaiter lets go of its source.
    virtual void Completed() {}
};

template <class T = void>
using AsyncAwaiterPtr = std::shared_ptr<AsyncAwaiter<T>>;

} // namespace Ruridid
