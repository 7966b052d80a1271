#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

#include <map>

namespace Ruridid {

/// A promise-returning function with an identity: `Bind(this, &Game::RunAsync)`, or `Bind(this, [=] { return ...; })`.
using PromiseFunction = Delegate<Promise<>()>;

/// Keeps the runs started on its scene object, and terminates them when that is destroyed.
class PromiseRunnerComponent : public Component {
public:
    /// Terminates the earlier run of the same function first. `completed` is not called for a run that fails.
    void Run(const FunctionId& id, const std::function<Promise<>()>& start,
             const PromiseCancellationToken& customToken = nullptr, Action completed = {});
    void CancelPromise(const FunctionId& id);
    void CancelAllPromises();

private:
    void OnDestroy() override { CancelAllPromises(); }
    void OnDiscard() override { CancelAllPromises(); }

    std::map<FunctionId, PromiseCancellationToken> _tokens;
    PromiseCancellationToken _token;
};

/// Keeps the runs started for the components of its scene object. Runs of one function add up.
class PromiseRunnerComponentProxy : public Component {
public:
    void RunPromise(Component& component, const PromiseFunction& function);
    /// Null for either stands for any.
    void CancelPromise(const Component* component, const FunctionId* id);

private:
    struct PromiseRunnerInfo {
        const Component* component;
        Promise<> promise;
        FunctionId function;
    };

    void OnDestroy() override { CancelPromise(nullptr, nullptr); }
    void OnDiscard() override { CancelPromise(nullptr, nullptr); }

    std::vector<PromiseRunnerInfo> _promises;
};

/// Starts a flow that ends with the object, terminating the object's earlier run of the same function whatever its
/// arguments were. A failure is logged.
template <class T, class Function, class... Args>
void RunPromise(SceneObject& object, BoundFunction<T, Function> function, Args&&... arguments) {
    object.GetOrAdd<PromiseRunnerComponent>().Run(function.Id(),
                                                  [&] { return function(std::forward<Args>(arguments)...); });
}
void RunPromise(SceneObject& object, const PromiseFunction& function);

/// Takes a PromiseFunction, or a bound function with any parameters.
template <class Function>
void CancelPromise(SceneObject& object, const Function& function) {
    if (auto* runner = object.Find<PromiseRunnerComponent>())
        runner->CancelPromise(function.Id());
}
/// Leaves the runs started for the object's components alone.
void CancelAllPromises(SceneObject& object);

/// Starts a flow that ends with the component's object. Earlier runs of the function go on.
void RunPromise(Component& component, const PromiseFunction& function);
void CancelPromise(Component& component, const PromiseFunction& function);
void CancelAllPromises(Component& component);

template <class T>
void Forget(const Promise<T>& promise) {
    promise.Forget();
}

/// Attaches the promise to a new token, which takes the place of `token`.
Promise<> WithToken(const Promise<>& promise, PromiseCancellationToken& token);

// The joins start each function as a run on the object, so the runs belong to it and not to the awaiting flow.
// A terminated run counts as finished; a failed one is logged and never does.

Promise<> PromiseAll(SceneObject& object, const std::vector<PromiseFunction>& functions);
/// Gives the function that finished first; the others go on.
Promise<PromiseFunction> PromiseAny(SceneObject& object, const std::vector<PromiseFunction>& functions);
Promise<PromiseFunction> PromiseAnyWithCancelOthers(SceneObject& object, const std::vector<PromiseFunction>& functions);

/// Releases a waiting flow when it is enabled, as an animation can do.
class PromiseCompleteTrigger : public Component {
public:
    /// Disables the component and completes when it is next enabled. An earlier wait is then never completed.
    Promise<> Wait();

private:
    void OnEnable() override;

    std::optional<PromiseCompletionSource<>> _completionSource;

    BOOST_DESCRIBE_CLASS(PromiseCompleteTrigger, (Component), (), (), ())
};

} // namespace Ruridid
