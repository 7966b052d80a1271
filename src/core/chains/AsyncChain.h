#pragma once

#include "core/chains/AsyncCommand.h"

#include <optional>
#include <string>

namespace Ruridid {

class AudioClip;
class PlannerSynchronizationContext;

/// Bit values; a mask combines them.
enum class AsyncLayer { None = 0, Loading = 1, CutScene = 2, Game = 4 };

/// Counts the live chains of one layer, and tells when it becomes busy and idle.
class ChainLayer {
public:
    void Inc();
    void Dec();
    void Start() const { onStart(); }
    void Finish() const { onFinish(); }

    bool paused = false;
    Event<> onStart, onFinish;

private:
    int _chainsCount = 0;
};

/// A script of steps that the Planner advances once a frame. `Add` appends a step; `Join` puts a command beside those
/// of the last step that has not started. Arguments after a function are stored and passed to it when it runs.
/// This is the older way of sequencing: new flows are promise coroutines.
class AsyncChain : public AsyncState {
public:
    using Ptr = std::shared_ptr<AsyncChain>;

    /// Use Planner::Chain.
    explicit AsyncChain(PlannerSynchronizationContext& context);

    Ptr AddCommand(AsyncCommandPtr command);
    Ptr JoinCommand(AsyncCommandPtr command);
    Ptr AddState(AsyncStatePtr state) { return AddCommand(std::make_shared<AsyncCommandState>(std::move(state))); }
    Ptr JoinState(AsyncStatePtr state) { return JoinCommand(std::make_shared<AsyncCommandState>(std::move(state))); }
    Ptr AddEmpty() { return AddState(Empty()); }
    Ptr AddNever() { return AddState(Never()); }
    Ptr AddTimeout(float time) { return AddState(FromTimer(time)); }
    Ptr JoinTimeout(float time) { return JoinState(FromTimer(time)); }
    /// The other chain runs on by itself; this one only waits for it.
    Ptr AddChain(Ptr chain) { return AddState(std::move(chain)); }

    /// Takes an Enumerator, a WaitForEndOfFrame or an AsyncOperation.
    template <class Routine>
    Ptr AddCoroutine(Routine routine) {
        return AddState(std::make_shared<AsyncStateCoroutine>(std::move(routine)));
    }

    Ptr AddAction(Action action, CommandAttributes attributes = CommandAttributes::None) {
        return AddCommand(std::make_shared<AsyncCommandAction>(std::move(action), attributes));
    }
    template <class Function, class... Args>
    Ptr AddAction(Function action, std::tuple<Args...> args, CommandAttributes attributes = CommandAttributes::None) {
        return AddAction([action, args]() mutable { std::apply(action, args); }, attributes);
    }

    Ptr AddFunc(auto function, auto... args) { return AddCommand(FuncCommand(function, args...)); }
    Ptr JoinFunc(auto function, auto... args) { return JoinCommand(FuncCommand(function, args...)); }
    Ptr AddTask(auto function, auto... args) { return AddCommand(TaskCommand(function, args...)); }
    Ptr JoinTask(auto function, auto... args) { return JoinCommand(TaskCommand(function, args...)); }
    Ptr AddTween(auto function, auto... args) { return AddCommand(TweenCommand(function, args...)); }
    Ptr JoinTween(auto function, auto... args) { return JoinCommand(TweenCommand(function, args...)); }
    Ptr AddAwait(auto function, auto... args) { return AddState(FromAwait(function, args...)); }
    Ptr JoinAwait(AwaitFunction function) { return JoinState(FromAwait(std::move(function))); }
    Ptr AddAsyncOperation(auto function, auto... args) { return AddState(FromAsyncOperation(function, args...)); }
    Ptr JoinAsyncOperation(auto function, auto... args) { return JoinState(FromAsyncOperation(function, args...)); }

    Ptr AsCutScene() { return SetLayer(AsyncLayer::CutScene); }
    Ptr SetLoadingLayer() { return SetLayer(AsyncLayer::Loading); }
    Ptr SetLayer(AsyncLayer newLayer);
    AsyncLayer GetLayer() const { return _layer; }
    /// Names the chain in the planner's log.
    Ptr WithId(std::string id);
    Ptr SetId(std::string id) { return WithId(std::move(id)); }
    const std::string& GetId() const { return _id; }

    /// Runs steps until one has to wait or none is left. For the planner.
    AsyncCommandResult UpdateChain();
    void Update() override {}
    /// Stops the running step and drops the others, though their InvokeOnTerminate actions still run. The chain
    /// completes at its next update.
    void Terminate() override;

private:
    static AsyncCommandPtr FuncCommand(auto function, auto... args) {
        return std::make_shared<AsyncCommandFunc>([=]() mutable -> AsyncStatePtr { return function(args...); });
    }
    static AsyncCommandPtr TaskCommand(auto function, auto... args) {
        return FuncCommand([=]() mutable { return FromTask(Task(function(args...))); });
    }
    static AsyncCommandPtr TweenCommand(auto function, auto... args) {
        return FuncCommand([=]() mutable { return std::make_shared<AsyncStateTween>(function(args...)); });
    }

    Ptr Self() { return std::static_pointer_cast<AsyncChain>(shared_from_this()); }

    Ref<PlannerSynchronizationContext> _context;
    AsyncCommandsQueue _commands;
    std::shared_ptr<AsyncCommandCollection> _actualCommand;
    AsyncLayer _layer = AsyncLayer::Game;
    std::string _id;
};

/// Moves a chain, if there is one, to the loading layer.
AsyncChain::Ptr AsLoading(const AsyncChain::Ptr& chain);

/// A new chain whose one step runs the routine or waits for the frame's end or the operation.
AsyncChain::Ptr AsAsync(Enumerator routine);
AsyncChain::Ptr AsAsync(WaitForEndOfFrame wait);
AsyncChain::Ptr AsAsync(std::shared_ptr<AsyncOperation> operation);

/// A new chain whose one step plays the clip once and lasts until the source is silent. Terminating it stops the
/// source.
AsyncStatePtr PlayOneShotAsync(AudioSource& source, std::shared_ptr<AudioClip> clip, float volume);

} // namespace Ruridid
