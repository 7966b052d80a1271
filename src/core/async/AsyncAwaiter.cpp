/*
 * Completes an awaiter once, posting its continuation with a shared pointer that keeps the awaiter
 * alive until the job has run.
 */
#include "core/async/AsyncAwaiter.h"

#include "core/async/PromiseSynchronizationContext.h"
#include "engine/base/Errors.h"

namespace Ruridid {

void AsyncAwaiterBase::MarkCompleted() {
    if (std::exchange(_completed, true))
        throw InvalidOperationError("AsyncAwaiter already completed.");
    if (_continuation)
        PromiseSynchronizationContext::Post([self = shared_from_this()] { std::exchange(self->_continuation, {})(); });
}

} // namespace Ruridid
