/*
 * Carries callbacks from any thread to the one that calls Update, through a mutex-guarded queue
 * that a context shares with its copies. Post leaves a request and returns, while Send also waits
 * until its request is destroyed. The first context to be built creates a scene object whose
 * component drains the queue each frame.
 */
#include "core/chains/PellowSynchronizationContext.h"

#include "engine/scene/App.h"
#include "engine/scene/SceneObject.h"

#include <deque>
#include <future>
#include <mutex>

namespace Ruridid {
namespace {

struct WorkRequest {
    PellowSynchronizationContext::Callback callback;
    /// Releases a waiting sender when the request is destroyed, whether or not it ran.
    std::optional<std::promise<void>> waitHandle;
};

struct LiveComponent {
    Ref<SynchronizationContextComponent> instance;
};

} // namespace

struct PellowSynchronizationContext::WorkQueue {
    void Enqueue(WorkRequest request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(std::move(request));
    }

    /// Recursive, because callbacks run under it and may post.
    std::recursive_mutex mutex;
    std::deque<WorkRequest> requests;
};

// Only this constructor installs the component; CreateCopy uses the private one, which does not.
PellowSynchronizationContext::PellowSynchronizationContext(std::thread::id mainThreadId)
    : PellowSynchronizationContext(std::make_shared<WorkQueue>(), mainThreadId) {
    SynchronizationContextComponent::Initialize(*this);
}

PellowSynchronizationContext::PellowSynchronizationContext(std::shared_ptr<WorkQueue> queue,
                                                           std::thread::id mainThreadId)
    : _asyncWorkQueue(std::move(queue)), _mainThreadId(mainThreadId) {}

void PellowSynchronizationContext::Send(Callback callback) {
    if (_paused)
        return;
    // Waiting here would block the very thread that has to drain the queue.
    if (std::this_thread::get_id() == _mainThreadId)
        return callback();
    std::promise<void> waitHandle;
    const std::future<void> released = waitHandle.get_future();
    _asyncWorkQueue->Enqueue({std::move(callback), std::move(waitHandle)});
    // The promise is never given a value: destroying it with the request makes the future ready.
    // Since wait() does not rethrow, a failed or cleared callback looks like a finished one to the
    // sender.
    released.wait();
}

void PellowSynchronizationContext::Post(Callback callback) {
    if (!_paused)
        _asyncWorkQueue->Enqueue({std::move(callback)});
}

void PellowSynchronizationContext::Clear() {
    const std::scoped_lock lock(_asyncWorkQueue->mutex);
    _asyncWorkQueue->requests.clear();
}

std::unique_ptr<PellowSynchronizationContext> PellowSynchronizationContext::CreateCopy() const {
    return std::unique_ptr<PellowSynchronizationContext>(
        new PellowSynchronizationContext(_asyncWorkQueue, _mainThreadId));
}

void PellowSynchronizationContext::Update() {
    if (_paused)
        return;
    // Keeps the queue and its mutex alive if a callback destroys this context.
    const std::shared_ptr<WorkQueue> queue = _asyncWorkQueue;
    const std::scoped_lock lock(queue->mutex);
    // Work posted by a callback waits for the next drain: with three queued and one added
    // meanwhile, three run. The empty check covers a callback that calls Clear.
    for (size_t count = queue->requests.size(); count > 0 && !queue->requests.empty(); --count) {
        // Taken off the queue before it runs, so a callback that throws is not run again.
        const WorkRequest request = std::move(queue->requests.front());
        queue->requests.pop_front();
        request.callback();
    }
}

void SynchronizationContextComponent::Initialize(PellowSynchronizationContext& context) {
    Ref<SynchronizationContextComponent>& instance = App::Current().Get<LiveComponent>().instance;
    if (instance)
        return;
    SceneObject& object = SceneObject::Create(std::string(kSynchronizationContextName));
    object.KeepAcrossScenes();
    instance = object.Add<SynchronizationContextComponent>();
    instance->_context = context;
}

void SynchronizationContextComponent::OnUpdate() {
    if (_context)
        _context->Update();
}

} // namespace Ruridid
