#pragma once

#include "core/async/PromiseAwaiter.h"

#include <coroutine>

namespace Ruridid {

class Flows;

/// One call of a promise-returning coroutine. It ties the call's promise to whatever the call waits on, and keeps it
/// from resuming once its owner (the object it is a member of, or its first parameter) has been destroyed.
class Flow : public Tracked {
public:
    ~Flow() override;

    template <class Awaiter>
    struct Await {
        std::shared_ptr<Awaiter> awaiter;
        Flow& flow;

        bool await_ready() const { return awaiter->IsCompleted(); }
        void await_suspend(std::coroutine_handle<> frame) const { flow.Suspend(frame, awaiter); }
        decltype(auto) await_resume() const { return awaiter->GetResult(); }
    };

    /// Gives the awaited value itself rather than a copy of it.
    template <class Awaiter>
    struct Take : Await<Awaiter> {
        decltype(auto) await_resume() const { return this->awaiter->TakeResult(); }
    };

    struct Finish {
        Flow& flow;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) const noexcept { flow.Complete(frame); }
        void await_resume() const noexcept {}
    };

    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        if constexpr (requires { awaitable.TakeAwaiter(); })
            return Take<typename std::remove_cvref_t<decltype(*awaitable.TakeAwaiter())>>{
                {awaitable.TakeAwaiter(), *this}};
        else if constexpr (requires { awaitable.GetAwaiter(); })
            return Await{awaitable.GetAwaiter(), *this};
        else if constexpr (requires { GetAwaiter(awaitable); })
            return Await{GetAwaiter(awaitable), *this};
        else
            return Await{awaitable, *this};
    }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { _failure = std::current_exception(); }

protected:
    Flow(std::shared_ptr<PromiseAwaiterBase> promise, const Tracked* owner);

    std::shared_ptr<PromiseAwaiterBase> _promise;

private:
    friend class Flows;

    void Suspend(std::coroutine_handle<> frame, std::shared_ptr<IAsyncAwaiter> awaiter);
    void Resume();
    void Complete(std::coroutine_handle<> frame) noexcept;
    bool IsOrphan() const;
    bool IsStopped() const { return _promise->_terminations != _terminationsAtSuspension; }

    Flows& _flows;
    size_t _index;
    const Tracked* _owner;
    Lifetime _ownerLifetime;
    /// Set while suspended.
    std::coroutine_handle<> _frame;
    std::exception_ptr _failure;
    unsigned _terminationsAtSuspension = 0;
    bool _abandoned = false;
};

/// All the unfinished flows of the run. One that was terminated while it waited, or whose owner is gone, is freed at
/// the end of the frame; one that terminates itself while running goes on. Losing its owner terminates a flow, so
/// that a caller that lives on is not left waiting.
class Flows : public Tracked {
public:
    Flows();
    ~Flows() override;

    static void NoteTermination();
    size_t Count() const { return _flows.size(); }

private:
    friend class Flow;

    void TerminateOrphans();
    void EndFrame();
    void FreeAbandoned();

    std::vector<Flow*> _flows;
    uint64_t _seenEndings = 0;
    bool _sawTermination = false, _quitting = false;
};

} // namespace Ruridid
