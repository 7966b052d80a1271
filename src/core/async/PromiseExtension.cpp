/*
 * Starts promise functions on behalf of an object or a component and lets them be cancelled by
 * function or all together. PromiseRunnerComponent keeps one token per function id, whereas the
 * proxy keeps a list of runs tagged with their component. PromiseAll and PromiseAny start their
 * functions through the runner and settle one shared promise from its completion callbacks.
 */
#include "core/async/PromiseExtension.h"

namespace Ruridid {
namespace {

struct PromiseAllHandler {
    // Called for a run that ended without an exception, which includes a terminated one; Run logs
    // a failure instead of calling this.
    void Complete(const FunctionId& function) {
        running.erase(function);
        if (running.empty())
            completionSource.SetResult();
    }

    PromiseCompletionSource<> completionSource;
    std::set<FunctionId> running;
};

struct PromiseAnyItem {
    PromiseFunction function;
    PromiseCancellationToken cancellation;
};

struct PromiseAnyHandler {
    void Complete(const PromiseFunction& winner) {
        // Emptied before the others are cancelled: cancelling B after A has won completes B's
        // promise, which calls this again for B, and that call must find no source and return.
        const auto source = std::exchange(completionSource, std::nullopt);
        if (!source)
            return;
        if (cancelPromisesOnComplete)
            for (const PromiseAnyItem& item : items)
                if (item.function != winner)
                    item.cancellation.Cancel();
        source->SetResult(winner);
    }

    bool cancelPromisesOnComplete;
    std::vector<PromiseAnyItem> items;
    std::optional<PromiseCompletionSource<PromiseFunction>> completionSource{std::in_place};
};

Promise<PromiseFunction> PromiseAnyInternal(SceneObject& object, bool cancelPromisesOnComplete,
                                            const std::vector<PromiseFunction>& functions) {
    if (functions.empty())
        return {};
    const auto handler = std::make_shared<PromiseAnyHandler>(cancelPromisesOnComplete);
    // Taken before anything starts, since a function that finishes at once empties
    // completionSource inside Run.
    const Promise<PromiseFunction> winner = handler->completionSource->promise;
    for (const PromiseFunction& function : functions)
        handler->items.push_back({function});
    auto& runner = object.GetOrAdd<PromiseRunnerComponent>();
    for (const PromiseAnyItem& item : handler->items)
        runner.Run(item.function.Id(), item.function, item.cancellation,
                   [handler, function = item.function] { handler->Complete(function); });
    return winner;
}

} // namespace

// Starting an id again first cancels its previous run. The new promise is then attached to three
// tokens: the one for the whole object, the one for its id, and the caller's, which may be null.
void PromiseRunnerComponent::Run(const FunctionId& id, const std::function<Promise<>()>& start,
                                 const PromiseCancellationToken& customToken, Action completed) {
    CancelPromise(id);
    const Promise<> promise = start();
    // Holds a raw pointer, because the awaiter stores this callback itself and a shared one would
    // keep it alive in a cycle.
    const auto report = [awaiter = promise.GetAwaiter().get(), completed = std::move(completed)] {
        if (!awaiter->ReportFailure())
            completed();
    };
    // A stored continuation would not run on a promise that is already complete, so the report is
    // made directly.
    if (promise.IsCompleted())
        return report();

    // A completed promise detaches from its tokens, so an entry without handlers belongs to no
    // running promise and can go.
    std::erase_if(_tokens, [](const auto& entry) { return !entry.second.CancelEvent().HasHandlers(); });
    promise.WithToken(_token).WithToken(_tokens[id]).WithToken(customToken).GetAwaiter()->OnCompleted(report);
    // Comes after attaching, so that the termination still reaches the report.
    if (Object().IsEnding())
        promise.Terminate();
}

void PromiseRunnerComponent::CancelPromise(const FunctionId& id) {
    if (const auto token = _tokens.find(id); token != _tokens.end())
        token->second.Cancel();
}

void PromiseRunnerComponent::CancelAllPromises() {
    _token.Cancel();
}

void PromiseRunnerComponentProxy::RunPromise(Component& component, const PromiseFunction& function) {
    const Promise<> promise = function();
    // Finished runs are swept out only here, at the next start. Unlike the runner, this does not
    // cancel an earlier run of the same function.
    std::erase_if(_promises, [](const PromiseRunnerInfo& run) { return run.promise.IsCompleted(); });
    if (!promise.IsCompleted())
        _promises.push_back({&component, promise, function.Id()});
    promise.Forget();
}

// A null component or id matches any. Terminating runs continuations at once, and these may start
// or finish other runs, so the loop walks a copy, newest first, and checks completion at each
// step.
void PromiseRunnerComponentProxy::CancelPromise(const Component* component, const FunctionId* id) {
    const std::vector<PromiseRunnerInfo> runs = _promises;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        if ((!component || run->component == component) && (!id || run->function == *id) && !run->promise.IsCompleted())
            run->promise.Terminate();
}

void RunPromise(SceneObject& object, const PromiseFunction& function) {
    object.GetOrAdd<PromiseRunnerComponent>().Run(function.Id(), function);
}

void CancelAllPromises(SceneObject& object) {
    if (auto* runner = object.Find<PromiseRunnerComponent>())
        runner->CancelAllPromises();
}

void RunPromise(Component& component, const PromiseFunction& function) {
    component.Object().GetOrAdd<PromiseRunnerComponentProxy>().RunPromise(component, function);
}

void CancelPromise(Component& component, const PromiseFunction& function) {
    if (auto* proxy = component.Object().Find<PromiseRunnerComponentProxy>())
        proxy->CancelPromise(&component, &function.Id());
}

void CancelAllPromises(Component& component) {
    if (auto* proxy = component.Object().Find<PromiseRunnerComponentProxy>())
        proxy->CancelPromise(&component, nullptr);
}

Promise<> WithToken(const Promise<>& promise, PromiseCancellationToken& token) {
    // A fresh token replaces the caller's, so cancelling it later does not reach promises attached
    // to the previous one.
    token = PromiseCancellationToken();
    return promise.WithToken(token);
}

Promise<> PromiseAll(SceneObject& object, const std::vector<PromiseFunction>& functions) {
    if (functions.empty())
        return {};
    const auto handler = std::make_shared<PromiseAllHandler>();
    // All ids go in before the first start. If A of {A, B} finishes at once, B is still in the set
    // and the result is not set early.
    for (const PromiseFunction& function : functions)
        handler->running.insert(function.Id());
    auto& runner = object.GetOrAdd<PromiseRunnerComponent>();
    for (const PromiseFunction& function : functions)
        runner.Run(function.Id(), function, nullptr, [handler, id = function.Id()] { handler->Complete(id); });
    return handler->completionSource.promise;
}

Promise<PromiseFunction> PromiseAny(SceneObject& object, const std::vector<PromiseFunction>& functions) {
    return PromiseAnyInternal(object, false, functions);
}

Promise<PromiseFunction> PromiseAnyWithCancelOthers(SceneObject& object,
                                                    const std::vector<PromiseFunction>& functions) {
    return PromiseAnyInternal(object, true, functions);
}

Promise<> PromiseCompleteTrigger::Wait() {
    // The source is stored before disabling and completed by OnEnable, which does nothing when no
    // wait is pending.
    const Promise<> promise = _completionSource.emplace().promise;
    SetEnabled(false);
    return promise;
}

void PromiseCompleteTrigger::OnEnable() {
    SafeCompleteAndNull(_completionSource);
}

} // namespace Ruridid
