#pragma once

#include "core/chains/AsyncState.h"

#include <deque>
#include <vector>

namespace Ruridid {

enum class CommandAttributes { None = 0, InvokeOnTerminate = 1 };
enum class AsyncCommandResult { None = 0, Ok = 1, Exception = 2 };

/// Something that a chain starts when it gets there, and that a state stands for from then on.
class AsyncCommand {
public:
    explicit AsyncCommand(CommandAttributes attributes = CommandAttributes::None) : attributes(attributes) {}
    virtual ~AsyncCommand() = default;

    void Start();
    /// Told to a command that was still queued when its chain was terminated.
    virtual void ReportChainTerminated();

    /// Null until started.
    AsyncStatePtr state;
    CommandAttributes attributes;

protected:
    /// Null stands for a state that completes within a frame.
    virtual AsyncStatePtr CallStart() = 0;
};

using AsyncCommandPtr = std::shared_ptr<AsyncCommand>;

class AsyncCommandState : public AsyncCommand {
public:
    explicit AsyncCommandState(AsyncStatePtr state) : _state(std::move(state)) {}

private:
    AsyncStatePtr CallStart() override { return _state; }

    AsyncStatePtr _state;
};

class AsyncCommandAction : public AsyncCommand {
public:
    AsyncCommandAction(Action command, CommandAttributes attributes)
        : AsyncCommand(attributes), _command(std::move(command)) {}

private:
    AsyncStatePtr CallStart() override {
        _command();
        return AsyncState::Empty();
    }

    Action _command;
};

/// Calls a function for its state. Tasks, tweens and sounds are commands of this kind, wrapped in their states.
class AsyncCommandFunc : public AsyncCommand {
public:
    explicit AsyncCommandFunc(std::function<AsyncStatePtr()> command) : _command(std::move(command)) {}

private:
    AsyncStatePtr CallStart() override { return _command(); }

    std::function<AsyncStatePtr()> _command;
};

/// One step of a chain: commands that run side by side. It is complete when none is left. A command that fails is
/// logged and removed.
class AsyncCommandCollection {
public:
    AsyncCommandResult Start();
    AsyncCommandResult Update();
    void Terminate();

    std::vector<AsyncCommandPtr> commands;

private:
    AsyncCommandResult ForEach(void (*operation)(AsyncCommand&));
};

/// The steps of a chain that have not started yet.
class AsyncCommandsQueue {
public:
    void Add(AsyncCommandPtr command);
    /// Puts the command into the last step, or into a new one when there is none.
    void Join(AsyncCommandPtr command);
    /// Null when empty.
    std::shared_ptr<AsyncCommandCollection> Dequeue();
    bool IsEmpty() const { return _commands.empty(); }
    void Clear() { _commands.clear(); }

private:
    std::deque<std::shared_ptr<AsyncCommandCollection>> _commands;
};

} // namespace Ruridid
