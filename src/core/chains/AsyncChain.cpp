/*
 * Runs chains of commands step by step. Add opens a new step and Join puts a command into the last
 * one, so the commands of a step run side by side and the next step starts only when all of them
 * are gone. UpdateChain drives this: it updates the current step, and when that is empty dequeues
 * and starts the next. A command that throws is logged and dropped, and the result tells the
 * caller. Terminate stops the current step and notifies the commands still queued.
 */
#include "core/chains/AsyncChain.h"

#include "core/chains/Planner.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

namespace Ruridid {

void AsyncCommand::Start() {
    state = CallStart();
    // CallStart may give no state; the empty one stands in, so that Start and later updates have
    // something to call.
    if (!state)
        state = Planner::Empty();
    state->Start();
}

void AsyncCommand::ReportChainTerminated() {
    // Such a command still does its work when the chain ends before reaching it. The state it
    // returns is dropped, so nothing updates it, and a failure is logged so that the remaining
    // commands are still notified.
    if (attributes == CommandAttributes::InvokeOnTerminate) {
        try {
            CallStart();
        } catch (...) {
            Log::Exception();
        }
    } else if (state) {
        state->ReportTerminate();
    }
}

AsyncCommandResult AsyncCommandCollection::ForEach(void (*operation)(AsyncCommand&)) {
    auto result = AsyncCommandResult::Ok;
    // Walks a copy, because an operation may change the list. A command that throws is removed,
    // but the others still get their turn.
    for (const AsyncCommandPtr& command : std::vector(commands)) {
        // A command may have terminated its own chain.
        if (commands.empty())
            break;
        try {
            operation(*command);
        } catch (...) {
            Log::Exception();
            std::erase(commands, command);
            result = AsyncCommandResult::Exception;
        }
    }
    return result;
}

AsyncCommandResult AsyncCommandCollection::Start() {
    return ForEach([](AsyncCommand& command) { command.Start(); });
}

AsyncCommandResult AsyncCommandCollection::Update() {
    // The pass below calls through the state, so commands without one must go first.
    std::erase_if(commands, [](const AsyncCommandPtr& command) { return !command->state; });
    const AsyncCommandResult result = ForEach([](AsyncCommand& command) { command.state->Update(); });
    for (const AsyncCommandPtr& command : std::vector(commands))
        if (command->state->isComplete && std::erase(commands, command) > 0)
            command->state->ReportComplete();
    return result;
}

void AsyncCommandCollection::Terminate() {
    // The list is emptied before any state is told, which is also what makes ForEach stop when a
    // command terminates its own chain.
    for (const AsyncCommandPtr& command : std::exchange(commands, {}))
        if (command->state)
            command->state->Terminate();
}

void AsyncCommandsQueue::Add(AsyncCommandPtr command) {
    _commands.push_back(std::make_shared<AsyncCommandCollection>());
    Join(std::move(command));
}

void AsyncCommandsQueue::Join(AsyncCommandPtr command) {
    // Add pushes a step before it calls Join, so the two calling each other ends after one round.
    if (_commands.empty())
        Add(std::move(command));
    else
        _commands.back()->commands.push_back(std::move(command));
}

std::shared_ptr<AsyncCommandCollection> AsyncCommandsQueue::Dequeue() {
    if (_commands.empty())
        return nullptr;
    auto step = std::move(_commands.front());
    _commands.pop_front();
    return step;
}

void ChainLayer::Inc() {
    if (++_chainsCount == 1)
        Start();
}

void ChainLayer::Dec() {
    if (--_chainsCount == 0)
        Finish();
}

AsyncChain::AsyncChain(PlannerSynchronizationContext& context) : _context(context) {}

AsyncChain::Ptr AsyncChain::AddCommand(AsyncCommandPtr command) {
    _commands.Add(std::move(command));
    return Self();
}

AsyncChain::Ptr AsyncChain::JoinCommand(AsyncCommandPtr command) {
    _commands.Join(std::move(command));
    return Self();
}

AsyncChain::Ptr AsyncChain::SetLayer(AsyncLayer newLayer) {
    const AsyncLayer oldLayer = std::exchange(_layer, newLayer);
    if (newLayer != oldLayer && !isComplete) {
        // The new layer is entered before the old one is left, so its Start comes before the old
        // layer's Finish when both are due. A completed chain changes its layer without touching
        // the counts.
        _context->GetLayer(newLayer).Inc();
        _context->GetLayer(oldLayer).Dec();
    }
    return Self();
}

AsyncChain::Ptr AsyncChain::WithId(std::string id) {
    _id = std::move(id);
    return Self();
}

AsyncCommandResult AsyncChain::UpdateChain() {
    while (true) {
        // The local copy keeps the step alive if a command terminates the chain and clears the
        // member. The step is then empty, and with nothing queued the chain ends as complete.
        if (const auto step = _actualCommand) {
            if (step->Update() == AsyncCommandResult::Exception)
                return AsyncCommandResult::Exception;
            if (!step->commands.empty())
                return AsyncCommandResult::Ok;
        }
        const auto step = _actualCommand = _commands.Dequeue();
        isComplete = !step;
        if (isComplete)
            return AsyncCommandResult::Ok;
        // A started step is updated in the next round of the loop, within the same call. With two
        // steps of which the first finishes at once, one call starts the first, empties it and
        // starts the second.
        if (step->Start() == AsyncCommandResult::Exception)
            return AsyncCommandResult::Exception;
    }
}

void AsyncChain::Terminate() {
    if (const auto step = std::exchange(_actualCommand, nullptr))
        step->Terminate();
    // Queued commands were never started, so they are notified instead of terminated. Dequeuing
    // one step at a time also catches steps added during the notifications.
    while (const auto step = _commands.Dequeue())
        for (const AsyncCommandPtr& command : step->commands)
            command->ReportChainTerminated();
}

AsyncChain::Ptr AsLoading(const AsyncChain::Ptr& chain) {
    return chain ? chain->SetLoadingLayer() : nullptr;
}

AsyncChain::Ptr AsAsync(Enumerator routine) {
    return Planner::Chain()->AddCoroutine(std::move(routine));
}

AsyncChain::Ptr AsAsync(WaitForEndOfFrame wait) {
    return Planner::Chain()->AddCoroutine(wait);
}

AsyncChain::Ptr AsAsync(std::shared_ptr<AsyncOperation> operation) {
    return Planner::Chain()->AddCoroutine(std::move(operation));
}

AsyncStatePtr PlayOneShotAsync(AudioSource& source, std::shared_ptr<AudioClip> clip, float volume) {
    // Playback begins when the chain reaches this command, not when the function is called, so the
    // clip and the source reference are captured by value.
    return Planner::Chain()->AddFunc([source = Ref(&source), clip = std::move(clip), volume] {
        source->PlayOneShot(clip, volume);
        return std::make_shared<AsyncStateAudioSource>(source);
    });
}

} // namespace Ruridid
