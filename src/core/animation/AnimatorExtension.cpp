/*
 * Turns animator states and the end of a director's playback into promises. A state wait first
 * checks that the layer has the state, then makes a condition object and gives it to the one proxy
 * component on the animator's object. The proxy tests its conditions in late update, completes
 * those that hold and disables itself when none are left. Some conditions record the current state
 * when they are made, so what they wait for depends on when the wait begins.
 */
#include "core/animation/AnimatorExtension.h"

#include "engine/animation/Director.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace Ruridid {
namespace {

class AnimatorWaitStatePromiseSource : public AnimatorPromiseSource {
public:
    AnimatorWaitStatePromiseSource(Animator& animator, int stateHash, int layer)
        : _animator(animator), _stateHash(stateHash), _layer(layer) {}

    bool IsComplete() override { return _animator && IsInState(); }

protected:
    AnimatorStateInfo CurrentState() const { return _animator->GetCurrentState(_layer); }
    bool IsInState() const { return CurrentState().Matches(_stateHash); }

    Ref<Animator> _animator;

private:
    int _stateHash, _layer;
};

class AnimatorWaitEnterStatePromiseSource : public AnimatorWaitStatePromiseSource {
public:
    using AnimatorWaitStatePromiseSource::AnimatorWaitStatePromiseSource;

    // Compares with the state seen at the last change, so a state that is current when the wait
    // starts has to be left first. Starting in Run and waiting for Run, tests that find Run, Idle,
    // Run give false, false, true.
    bool IsComplete() override {
        if (!_animator || CurrentState().shortNameHash == _stateInfo.shortNameHash)
            return false;
        _stateInfo = CurrentState();
        return IsInState();
    }

private:
    AnimatorStateInfo _stateInfo = CurrentState();
};

class AnimatorWaitFinishStatePromiseSource : public AnimatorWaitStatePromiseSource {
public:
    using AnimatorWaitStatePromiseSource::AnimatorWaitStatePromiseSource;

    // Needs two observations. Starting in Idle and waiting for Run, the flag begins true; Idle
    // gives false, Run clears the flag but still gives false, and the next Idle gives true.
    bool IsComplete() override {
        if (!_animator)
            return false;
        if (IsInState())
            _isWaitStateStart = false;
        return !_isWaitStateStart && !IsInState();
    }

private:
    /// The state that is current now counts as seen: the animator may leave it before the first test.
    bool _isWaitStateStart = !IsInState();
};

template <class Source>
Promise<> Wait(Animator& animator, int stateHash, int layer) {
    if (!animator.HasState(stateHash, layer))
        throw ArgumentError(Format("{0} does not have the awaited state in layer {1}", animator.Describe(), layer));
    return animator.Object().GetOrAdd<TovuAsyncAnimatorProxy>().AddPromise(
        std::make_unique<Source>(animator, stateHash, layer));
}

template <class Source>
Promise<> Wait(Animator& animator, std::string_view stateName, std::optional<int> layer) {
    // The lookup runs even when a layer is given; the overload by hash then checks that the chosen
    // layer has the state.
    const int firstLayer = animator.RequireState(stateName);
    return Wait<Source>(animator, Animator::Hash(stateName), layer.value_or(firstLayer));
}

} // namespace

Promise<> WaitStateAsync(Animator& animator, std::string_view stateName, std::optional<int> layer) {
    return Wait<AnimatorWaitStatePromiseSource>(animator, stateName, layer);
}

Promise<> WaitStateAsync(Animator& animator, int stateHash, int layer) {
    return Wait<AnimatorWaitStatePromiseSource>(animator, stateHash, layer);
}

Promise<> WaitStateEnterAsync(Animator& animator, std::string_view stateName, std::optional<int> layer) {
    return Wait<AnimatorWaitEnterStatePromiseSource>(animator, stateName, layer);
}

Promise<> WaitStateEnterAsync(Animator& animator, int stateHash, int layer) {
    return Wait<AnimatorWaitEnterStatePromiseSource>(animator, stateHash, layer);
}

Promise<> WaitStateFinishAsync(Animator& animator, std::string_view stateName, std::optional<int> layer) {
    return Wait<AnimatorWaitFinishStatePromiseSource>(animator, stateName, layer);
}

Promise<> WaitStateFinishAsync(Animator& animator, int stateHash, int layer) {
    return Wait<AnimatorWaitFinishStatePromiseSource>(animator, stateHash, layer);
}

Promise<> SetTriggerAsync(Ref<Animator> animator, std::string triggerName, int layer) {
    animator->SetTrigger(triggerName);
    // Each hash is read as its wait begins. With Idle leading to Run, the first wait ends when
    // Idle is left and the second, started in Run, when Run is left.
    co_await WaitStateFinishAsync(*animator, animator->GetCurrentState(layer).fullPathHash, layer);
    co_await WaitStateFinishAsync(*animator, animator->GetCurrentState(layer).fullPathHash, layer);
}

Promise<> PlayAsync(Director& director) {
    const PromiseCompletionSource<> source;
    // The handler is bound to this, and ends it so as to be heard only once.
    const auto subscription = std::make_shared<std::optional<Tracked>>(std::in_place);
    director.stopped += Bind(&**subscription, [subscription, source] {
        subscription->reset();
        source.SetResult();
    });
    // The handler is in place before this call, so a stop raised during it still completes the
    // promise.
    director.Play();
    return source.promise;
}

Promise<> TovuAsyncAnimatorProxy::AddPromise(std::unique_ptr<AnimatorPromiseSource> source) {
    const Promise<> promise = source->GetPromise();
    _promiseSources.push_back(std::move(source));
    SetEnabled(true);
    return promise;
}

void TovuAsyncAnimatorProxy::OnLateUpdate() {
    // Conditions that hold are taken out before any is completed, since completing one may lead to
    // AddPromise and change the vector. A wait added that way gets its first test in a later
    // update.
    std::vector<std::unique_ptr<AnimatorPromiseSource>> complete;
    for (size_t i = _promiseSources.size(); i-- > 0;)
        if (_promiseSources[i]->IsComplete())
            complete.push_back(std::move(_promiseSources[i]));
    std::erase(_promiseSources, nullptr);

    for (const auto& source : complete) {
        try {
            source->Complete();
        } catch (...) {
            Log::Exception(Describe());
        }
    }
    // Tested after the completions, so a wait that one of them added keeps the proxy enabled.
    if (_promiseSources.empty())
        SetEnabled(false);
}

} // namespace Ruridid
