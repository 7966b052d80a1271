/*
 * Implements the states that a chain polls: each Update works out isComplete afresh from a timer,
 * a callback, an operation or an audio source. A state does nothing between updates, so Terminate
 * mostly leaves a mark that the next Update turns into completion. Code outside a chain can follow
 * a state through an awaiter, which listens to its two events, or through a routine that reads its
 * flag.
 */
#include "core/chains/AsyncState.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/scene/App.h"
#include "engine/scene/AsyncOperation.h"

namespace Ruridid {
namespace {

class AsyncStateEmpty : public AsyncState {
public:
    void Update() override { isComplete = true; }
    void Terminate() override {}
};

// Termination does not complete it, and each update writes false over a flag set from outside.
class AsyncStateNever : public AsyncState {
public:
    void Update() override { isComplete = false; }
    void Terminate() override {}
};

class AsyncStateTimer : public AsyncState {
public:
    explicit AsyncStateTimer(float time) : _time(time) {}

    void Update() override {
        // With 0.5 s and frames of 0.2 s the rest is 0.3, 0.1, then -0.1, so the third update
        // completes.
        _time -= Time::Delta();
        isComplete = _time <= 0;
    }
    // Zero completes at the next update even if scaled time stands still.
    void Terminate() override { _time = 0; }

private:
    float _time;
};

class AsyncStateAwait : public AsyncState {
public:
    explicit AsyncStateAwait(AwaitFunction awaitFunc) : _awaitFunc(std::move(awaitFunc)) {}

    void Update() override {
        // Copied in first, so a function that leaves the flag alone keeps the state as it was.
        _info.isComplete = isComplete;
        _awaitFunc(_info);
        isComplete = _info.isComplete;
    }
    void Terminate() override { _info.isTerminated = true; }

private:
    AwaitFunction _awaitFunc;
    AsyncStateInfo _info;
};

/// An operation cannot be stopped, so termination changes nothing.
class AsyncStateOperation : public AsyncState {
public:
    explicit AsyncStateOperation(OperationFunction awaitFunc) : _awaitFunc(std::move(awaitFunc)) {}

    void Start() override { _asyncOperation = _awaitFunc(); }
    void Update() override {
        // Null before Start has run, or when the function returned no operation.
        if (!_asyncOperation)
            throw EmptyReferenceError("The state has no operation to wait for.");
        isComplete = _asyncOperation->IsDone();
    }
    void Terminate() override {}

private:
    OperationFunction _awaitFunc;
    std::shared_ptr<AsyncOperation> _asyncOperation;
};

class AsyncStateAwaiter : public AsyncAwaiter<> {
public:
    explicit AsyncStateAwaiter(AsyncStatePtr state) : _state(std::move(state)) {
        _state->onComplete += Handler();
        _state->onTerminate += Handler();
    }

    void OnTerminatePromise() override {
        AsyncAwaiter::OnTerminatePromise();
        // The local copy keeps the state alive: its onTerminate can complete this awaiter, and
        // Completed then resets _state in the middle of the call.
        if (const AsyncStatePtr state = _state)
            state->Terminate();
    }

private:
    Action Handler() { return Bind(this, &AsyncStateAwaiter::OnStateEnded); }
    void OnStateEnded() { Complete(); }

    void Completed() override {
        // Both handlers go, whichever event fired, so the state keeps no binding to this awaiter.
        _state->onComplete -= Handler();
        _state->onTerminate -= Handler();
        _state.reset();
    }

    AsyncStatePtr _state;
};

} // namespace

AsyncStatePtr AsyncState::Empty() {
    return std::make_shared<AsyncStateEmpty>();
}

AsyncStatePtr AsyncState::Never() {
    return std::make_shared<AsyncStateNever>();
}

AsyncStatePtr AsyncState::FromTimer(float time) {
    return std::make_shared<AsyncStateTimer>(time);
}

AsyncStatePtr AsyncState::FromAwait(AwaitFunction awaitFunc) {
    return std::make_shared<AsyncStateAwait>(std::move(awaitFunc));
}

AsyncStatePtr AsyncState::FromAsyncOperation(OperationFunction asyncFunc) {
    return std::make_shared<AsyncStateOperation>(std::move(asyncFunc));
}

AsyncAwaiterPtr<> AsyncState::GetAwaiter() {
    return std::make_shared<AsyncStateAwaiter>(shared_from_this());
}

Enumerator AsyncState::ToCoroutine() {
    // Owns the state but only reads its flag; something else has to update it.
    return [state = shared_from_this()] { return !state->isComplete; };
}

// Yields once, so the first update leaves the state incomplete and the second completes it.
AsyncStateCoroutine::AsyncStateCoroutine(WaitForEndOfFrame)
    : _enumerator([first = true]() mutable { return std::exchange(first, false); }) {}

// A null operation ends the routine at its first step.
AsyncStateCoroutine::AsyncStateCoroutine(std::shared_ptr<AsyncOperation> operation)
    : _enumerator([operation = std::move(operation)] { return operation && !operation->IsDone(); }) {}

void AsyncStateAudioSource::Update() {
    isComplete = !_audioSource || !_audioSource->IsPlaying();
}

void AsyncStateAudioSource::Terminate() {
    if (_audioSource)
        _audioSource->Stop();
}

} // namespace Ruridid
