#pragma once

#include "core/async/Flow.h"
#include "core/async/TweenAwaiter.h"

#include <optional>
#include <string_view>

namespace Ruridid {

/// The result of an asynchronous step, and the return type of every coroutine in the app. Copies share one state.
///
/// There is no cancelled outcome. A terminated promise completes like a success, with the default value, so whoever
/// awaits it goes on; while its own flow, and all that flow was waiting on, stops where it stands.
/// Completing a promise runs its continuations at once, inside the completing call.
template <class T = void>
class [[nodiscard]] Promise {
public:
    /// A promise that has already succeeded, with the default value.
    Promise() : Promise(std::make_shared<PromiseAwaiter<T>>()) { _awaiter->CompleteWithResult(); }
    explicit Promise(std::shared_ptr<PromiseAwaiter<T>> awaiter) : _awaiter(std::move(awaiter)) {}
    // Never left empty, so moving copies.
    Promise(const Promise&) = default;
    Promise& operator=(const Promise&) = default;

    /// Completes in the next drain of posted work.
    static Promise Yield()
        requires std::is_void_v<T>;

    /// A promise that has already succeeded with `result`.
    static Promise Completed(std::conditional_t<std::is_void_v<T>, VoidTaskResult, T> result)
        requires(!std::is_void_v<T>)
    {
        Promise promise(std::make_shared<PromiseAwaiter<T>>());
        promise.SetResult(std::move(result));
        return promise;
    }

    const std::shared_ptr<PromiseAwaiter<T>>& GetAwaiter() const { return _awaiter; }
    bool IsCompleted() const { return _awaiter->IsCompleted(); }
    bool IsTerminated() const { return _awaiter->IsTerminated(); }
    /// The value so far, or the exception thrown again.
    T GetResult() const { return _awaiter->GetResult(); }

    /// Ignored once the promise is terminated.
    void SetResult() const
        requires std::is_void_v<T>
    {
        if (!IsTerminated())
            _awaiter->CompleteWithResult();
    }
    void SetResult(std::conditional_t<std::is_void_v<T>, VoidTaskResult, T> result) const
        requires(!std::is_void_v<T>)
    {
        if (IsTerminated())
            return;
        _awaiter->StoreResult(std::move(result));
        _awaiter->CompleteWithResult();
    }
    void SetException(std::exception_ptr exception) const { _awaiter->CompleteWithException(std::move(exception)); }
    void Terminate() const { _awaiter->Terminate(); }

    const Promise& WithToken(const PromiseCancellationToken& token) const {
        _awaiter->AddToken(token);
        return *this;
    }
    /// The callback runs when this promise, or a flow that awaits it, is terminated. It lives as long as the promise,
    /// so it must not hold a copy of it.
    const Promise& WithTerminate(Action callback) const {
        TerminateEvent() += std::move(callback);
        return *this;
    }
    Event<>& TerminateEvent() const { return _awaiter->terminate; }
    Event<>& FinishEvent() const { return _awaiter->finish; }

    /// Lets the flow run on unawaited; if it fails, that is logged.
    void Forget() const {
        if (IsCompleted())
            _awaiter->ReportFailure();
        else
            _awaiter->PromiseAwaiterBase::OnCompleted([awaiter = _awaiter.get()] { awaiter->ReportFailure(); });
    }

    bool operator==(const Promise&) const = default;

private:
    std::shared_ptr<PromiseAwaiter<T>> _awaiter;
};

template <>
Promise<> Promise<>::Yield();

/// Awaited, gives the promise's value itself where awaiting the promise gives a copy, and leaves the default value in
/// the promise: `co_await Taken(LoadAsync())`. Only for a promise that nobody else reads, such as one that a call has
/// just made for its caller; never for one that is kept to be awaited again, nor one that the callee may keep.
template <class T>
class Taken {
public:
    explicit Taken(Promise<T> promise)
        requires(!std::is_void_v<T>)
        : _promise(std::move(promise)) {}

    const std::shared_ptr<PromiseAwaiter<T>>& TakeAwaiter() const { return _promise.GetAwaiter(); }

private:
    Promise<T> _promise;
};

/// A promise that is completed from outside: by a click, an event, a timer. Copies share it.
template <class T = void>
class PromiseCompletionSource {
public:
    template <class... Result>
    void SetResult(Result&&... result) const {
        promise.SetResult(std::forward<Result>(result)...);
    }

    /// Tells the producer that nobody is waiting any more.
    Event<>& TerminateEvent() const { return promise.TerminateEvent(); }

    Promise<T> promise{std::make_shared<PromiseAwaiter<T>>()};
};

/// Empties the field, then completes the source that it held, if any; so the continuation may store a new one.
template <class T, class... Result>
void SafeCompleteAndNull(std::optional<PromiseCompletionSource<T>>& source, Result&&... result) {
    if (const auto taken = std::exchange(source, std::nullopt))
        taken->SetResult(std::forward<Result>(result)...);
}

namespace Detail {

template <class T>
constexpr bool IsLambda() {
    return std::string_view(__PRETTY_FUNCTION__).find("(lambda at ") ==
           std::string_view(__PRETTY_FUNCTION__).find("T = ") + 4;
}

/// A parameter that could be bound to a temporary, which would be gone after the first await.
template <class T>
inline constexpr bool kMayDangle = std::is_same_v<std::remove_cvref_t<T>, std::string_view>;
template <class T>
inline constexpr bool kMayDangle<const T&> = std::is_copy_constructible_v<T> && !std::is_polymorphic_v<T>;

inline const Tracked* OwnerOf() {
    return nullptr;
}

template <class First, class... Rest>
const Tracked* OwnerOf(const First& first, const Rest&...) {
    return AsTracked(&first);
}

template <class T>
class FlowResult : public Flow {
public:
    void return_value(T result) {
        if (!_promise->IsTerminated())
            static_cast<PromiseAwaiter<T>&>(*_promise).StoreResult(std::move(result));
    }

protected:
    using Flow::Flow;
};

template <>
class FlowResult<void> : public Flow {
public:
    void return_void() {}

protected:
    using Flow::Flow;
};

} // namespace Detail

/// Makes a function that returns a Promise a coroutine. Its body runs at once, up to the first await of something
/// unfinished; an exception never leaves it except through the promise.
template <class T>
class PromiseMethodBuilder : public Detail::FlowResult<T> {
public:
    template <class... Parameters>
    explicit PromiseMethodBuilder(const Parameters&... parameters)
        : Detail::FlowResult<T>(std::make_shared<PromiseAwaiter<T>>(), Detail::OwnerOf(parameters...)) {}

    Promise<T> get_return_object() const {
        return Promise<T>(std::static_pointer_cast<PromiseAwaiter<T>>(this->_promise));
    }
};

} // namespace Ruridid

template <class T>
struct std::coroutine_traits<Ruridid::Promise<T>> {
    using promise_type = Ruridid::PromiseMethodBuilder<T>;
};

template <class T, class First, class... Rest>
struct std::coroutine_traits<Ruridid::Promise<T>, First, Rest...> {
    static_assert(!std::is_reference_v<First> || !Ruridid::Detail::IsLambda<std::remove_cvref_t<First>>(),
                  "A lambda's captures would not outlive its first await: make the coroutine a method or a function");
    static_assert(!(Ruridid::Detail::kMayDangle<Rest> || ...),
                  "A coroutine takes its parameters by value: a reference to a temporary dangles after an await");
    using promise_type = Ruridid::PromiseMethodBuilder<T>;
};
