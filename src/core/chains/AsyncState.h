#pragma once

#include "core/async/AsyncAwaiter.h"
#include "core/async/Task.h"
#include "engine/animation/Tween.h"

#include <functional>
#include <memory>

namespace Ruridid {

class AsyncOperation;
class AsyncState;
class AudioSource;

using AsyncStatePtr = std::shared_ptr<AsyncState>;

/// A routine that is stepped once a frame. Each call runs one step and says whether it yielded (true) or ended.
using Enumerator = std::function<bool()>;

/// Stands for a wait until the frame is over.
struct WaitForEndOfFrame {};

/// What a poll function is told and may change.
struct AsyncStateInfo {
    bool isComplete = false;
    bool isTerminated = false;
};

/// Ongoing work that a chain starts once and then updates every frame until it is complete. A state that no chain
/// holds is never updated.
class AsyncState : public std::enable_shared_from_this<AsyncState> {
public:
    using AwaitFunction = std::function<void(AsyncStateInfo&)>;
    using OperationFunction = std::function<std::shared_ptr<AsyncOperation>()>;

    static AsyncStatePtr Empty();
    static AsyncStatePtr Never();
    /// Counts scaled seconds.
    static AsyncStatePtr FromTimer(float time);
    /// Polls the function, which alone decides when the state is complete, even after termination.
    static AsyncStatePtr FromAwait(AwaitFunction awaitFunc);
    template <class Function, class Args>
    static AsyncStatePtr FromAwait(Function awaitFunc, Args args) {
        return FromAwait(std::bind_front(std::move(awaitFunc), std::move(args)));
    }
    /// The function is called when the state starts.
    static AsyncStatePtr FromAsyncOperation(OperationFunction asyncFunc);
    template <class Function, class Args>
    static AsyncStatePtr FromAsyncOperation(Function asyncFunc, Args args) {
        return FromAsyncOperation(std::bind_front(std::move(asyncFunc), std::move(args)));
    }
    /// Complete once the task has ended in any way.
    template <class T>
    static AsyncStatePtr FromTask(Task<T> task);

    virtual ~AsyncState() = default;

    virtual void Start() {}
    virtual void Update() = 0;
    virtual void Terminate() = 0;

    void ReportComplete() const { onComplete(); }
    void ReportTerminate() const { onTerminate(); }

    /// Completes when the state reports completion or termination.
    AsyncAwaiterPtr<> GetAwaiter();
    /// Yields for as long as the state is not complete.
    Enumerator ToCoroutine();

    bool isComplete = false;
    Event<> onComplete, onTerminate;
};

/// Lets a flow await a pointer to a state or a chain.
inline AsyncAwaiterPtr<> GetAwaiter(const AsyncStatePtr& state) {
    return state->GetAwaiter();
}

template <class T>
class AsyncStateTask : public AsyncState {
public:
    explicit AsyncStateTask(Task<T> task) : _task(std::move(task)) {}

    void Update() override { isComplete = _task.IsCompleted(); }
    void Terminate() override {}

private:
    Task<T> _task;
};

template <class T>
AsyncStatePtr AsyncState::FromTask(Task<T> task) {
    return std::make_shared<AsyncStateTask<T>>(std::move(task));
}

/// Steps an enumerator at each update, until it ends.
class AsyncStateCoroutine : public AsyncState {
public:
    explicit AsyncStateCoroutine(Enumerator enumerator) : _enumerator(std::move(enumerator)) {}
    explicit AsyncStateCoroutine(WaitForEndOfFrame);
    explicit AsyncStateCoroutine(std::shared_ptr<AsyncOperation> operation);

    void Update() override { isComplete = _dropped || !_enumerator || !_enumerator(); }
    void Terminate() override { _dropped = true; }

private:
    Enumerator _enumerator;
    bool _dropped = false;
};

/// Holds a tween paused until the state starts, and is complete when the tween no longer plays.
class AsyncStateTween : public AsyncState {
public:
    explicit AsyncStateTween(const Tween& tween) : _tween(tween.Pause()) {}

    void Start() override { _tween.Play(); }
    void Update() override { isComplete = !_tween.IsPlaying(); }
    void Terminate() override { _tween.KillById(); }

private:
    Tween _tween;
};

/// Complete when the source is silent or gone.
class AsyncStateAudioSource : public AsyncState {
public:
    explicit AsyncStateAudioSource(Ref<AudioSource> source) : _audioSource(source) {}

    void Update() override;
    void Terminate() override;

private:
    Ref<AudioSource> _audioSource;
};

} // namespace Ruridid
