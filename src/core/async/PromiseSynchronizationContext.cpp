/*
 * Puts work off to a later point, either through the app's own posted work or through a separate
 * locked queue that Update drains. Yield builds on the first: its promise completes when the
 * posted callback runs, so a flow that awaits it resumes no earlier than that.
 */
#include "core/async/PromiseSynchronizationContext.h"

#include "core/async/Promise.h"
#include "engine/scene/App.h"

namespace Ruridid {

void PromiseSynchronizationContext::Post(std::function<void()> callback) {
    App::Current().Post(std::move(callback));
}

template <>
Promise<> Promise<>::Yield() {
    const PromiseCompletionSource<> source;
    PromiseSynchronizationContext::Post([source] { source.SetResult(); });
    return source.promise;
}

PromiseSynchronizationContextInternal& PromiseSynchronizationContextInternal::Instance() {
    return App::Current().Get<PromiseSynchronizationContextInternal>();
}

void PromiseSynchronizationContextInternal::Post(std::function<void()> callback) {
    const std::scoped_lock lock(_mutex);
    _asyncWorkQueue.push_back(std::move(callback));
}

void PromiseSynchronizationContextInternal::Update() {
    // The lock is held while the requests run. It is recursive, so a request may post again from
    // this thread, while posts from other threads block until the drain ends.
    const std::scoped_lock lock(_mutex);
    // The count is fixed up front: with 2 queued and the first posting a third, this call runs 2
    // and leaves the third for the next.
    for (size_t count = _asyncWorkQueue.size(); count > 0; --count) {
        const std::function<void()> request = std::move(_asyncWorkQueue.front());
        _asyncWorkQueue.pop_front();
        request();
    }
}

} // namespace Ruridid
