#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Animator.h"

namespace Ruridid {

class Director;

// Each wait is tested once a frame, after the animation step, while the animator's object is active; if that object
// is destroyed, it never completes. Terminating a wait leaves the animator alone. A state that the layer lacks throws
// ArgumentError. A wait by name that is given no layer watches the first one that has the state.

/// Completes when the layer is in the state, which may be so already.
Promise<> WaitStateAsync(Animator& animator, std::string_view stateName, std::optional<int> layer = {});
Promise<> WaitStateAsync(Animator& animator, int stateHash, int layer = 0);

/// Completes when the layer changes into the state.
Promise<> WaitStateEnterAsync(Animator& animator, std::string_view stateName, std::optional<int> layer = {});
Promise<> WaitStateEnterAsync(Animator& animator, int stateHash, int layer = 0);

/// Completes when the layer has been in the state and has left it.
Promise<> WaitStateFinishAsync(Animator& animator, std::string_view stateName, std::optional<int> layer = {});
Promise<> WaitStateFinishAsync(Animator& animator, int stateHash, int layer = 0);

/// Sets the trigger, and completes when the current state and then the one after it have been left.
Promise<> SetTriggerAsync(Ref<Animator> animator, std::string triggerName, int layer = 0);

/// Plays the director and completes when it next stops. Terminating the promise lets it play on.
Promise<> PlayAsync(Director& director);

/// A condition on an animator, with the promise that it completes.
class AnimatorPromiseSource {
public:
    virtual ~AnimatorPromiseSource() = default;

    /// Asked exactly once a frame, so it may remember what it has seen.
    virtual bool IsComplete() = 0;
    const Promise<>& GetPromise() const { return _source.promise; }
    void Complete() const { _source.SetResult(); }

private:
    PromiseCompletionSource<> _source;
};

/// Tests the pending conditions on its object's animator after each animation step, and completes those that hold,
/// newest first. It is enabled only while it has some.
class TovuAsyncAnimatorProxy : public Component {
public:
    Promise<> AddPromise(std::unique_ptr<AnimatorPromiseSource> source);

private:
    void OnLateUpdate() override;

    std::vector<std::unique_ptr<AnimatorPromiseSource>> _promiseSources;
};

} // namespace Ruridid
