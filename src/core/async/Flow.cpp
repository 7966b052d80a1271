/*
 * Registers each coroutine call in a list shared by the run, suspends and resumes it, and frees
 * the frames that must not go on. Suspend hooks the flow to what it awaits, Resume continues it,
 * and Complete destroys the frame and then settles the promise. At the end of a frame, Flows first
 * terminates flows that lost their owner, then destroys the stopped ones.
 */
#include "core/async/Flow.h"

#include "engine/base/Abandoning.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"

namespace Ruridid {

Flow::Flow(std::shared_ptr<PromiseAwaiterBase> promise, const Tracked* owner)
    : _promise(std::move(promise)),
      _flows(App::Current().Get<Flows>()),
      _index(_flows._flows.size()),
      _owner(owner),
      _ownerLifetime(LifetimeOf(owner)) {
    _flows._flows.push_back(this);
}

// Moves the last flow into the freed slot: destroying A in [A, B, C] leaves [C, B], with C's index
// now 0.
Flow::~Flow() {
    Flow* last = _flows._flows.back();
    _flows._flows[last->_index = _index] = last;
    _flows._flows.pop_back();
}

void Flow::Suspend(std::coroutine_handle<> frame, std::shared_ptr<IAsyncAwaiter> awaiter) {
    // A lambda rather than the method, so that the callback fits inside the delegate without an allocation.
    awaiter->OnCompleted(Bind(this, [this] { Resume(); }));
    _promise->RemoveCompleteListeners();
    _promise->AddTerminateListener(std::move(awaiter));
    // A termination before this point does not stop the flow; only a count that changes during the
    // wait does.
    _terminationsAtSuspension = _promise->_terminations;
    _frame = frame;
}

void Flow::Resume() {
    // The handle is cleared before resuming, because the body may suspend again and store a new
    // one, or finish and destroy this object.
    if (_frame && !_abandoned && !IsOrphan())
        std::exchange(_frame, nullptr).resume();
}

void Flow::Complete(std::coroutine_handle<> frame) noexcept {
    // This object lives inside the frame, so what is needed after destroy() is moved to locals
    // first.
    const std::shared_ptr<PromiseAwaiterBase> promise = std::move(_promise);
    const std::exception_ptr failure = std::move(_failure);
    frame.destroy();
    try {
        if (failure)
            promise->CompleteWithException(failure);
        else if (!promise->IsTerminated())
            promise->CompleteWithResult();
    } catch (...) {
        Log::Exception();
    }
}

bool Flow::IsOrphan() const {
    // The lifetime is tested first, since a dead owner must not be dereferenced.
    return _owner && (!_ownerLifetime.IsAlive() || _owner->IsEnding());
}

Flows::Flows() {
    App::Current().On(FramePhase::FrameEnd) += Bind(this, &Flows::EndFrame);
    App::Current().quitting += Bind(this, [this] { _quitting = true; });
    World::Current().tearingDown += Bind(this, &Flows::TerminateOrphans);
}

Flows::~Flows() {
    _quitting = true;
    while (!_flows.empty())
        FreeAbandoned();
}

void Flows::NoteTermination() {
    if (Flows* flows = App::Exists() ? App::Current().Find<Flows>() : nullptr)
        flows->_sawTermination = true;
}

void Flows::TerminateOrphans() {
    // Collected first, because terminating and completing run handlers that may change _flows.
    std::vector<std::pair<std::shared_ptr<PromiseAwaiterBase>, unsigned>> orphans;
    for (Flow* flow : _flows) {
        if (flow->_frame && !flow->_abandoned && flow->IsOrphan()) {
            flow->_abandoned = _sawTermination = true;
            if (!flow->IsStopped())
                orphans.emplace_back(flow->_promise, flow->_terminationsAtSuspension);
        }
    }
    if (orphans.empty())
        return;

    // All are stopped before any completes, so that no flow between two of them is woken by the inner one.
    for (const auto& [promise, terminations] : orphans)
        if (promise->_terminations == terminations)
            promise->TerminateInternal();
    // Flows reached through the chain are marked too, so Resume refuses them during the
    // completions below.
    for (Flow* flow : _flows)
        flow->_abandoned |= flow->_frame && flow->IsStopped();
    for (const auto& [promise, terminations] : orphans)
        if (!promise->IsCompleted())
            promise->CompleteWithResult();
}

void Flows::EndFrame() {
    if (!_sawTermination && !_quitting && _seenEndings == EndedCount())
        return;
    TerminateOrphans();
    // Reset before freeing, so a termination caused by a destroyed frame gets a sweep next frame.
    _sawTermination = false;
    _seenEndings = EndedCount();
    FreeAbandoned();
}

void Flows::FreeAbandoned() {
    // Each destroy() reorders _flows through ~Flow, hence the separate list. Running flows have no
    // handle and are left out.
    std::vector<std::coroutine_handle<>> frames;
    for (Flow* flow : _flows) {
        if (flow->_frame && (_quitting || flow->_abandoned || flow->IsStopped())) {
            flow->_abandoned = true;
            frames.push_back(flow->_frame);
        }
    }

    const Abandoning abandoning;
    for (const std::coroutine_handle<> frame : frames)
        frame.destroy();
}

} // namespace Ruridid
