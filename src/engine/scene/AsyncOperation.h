#pragma once

#include "engine/base/Event.h"

#include <exception>

namespace Ruridid {

/// Work that the engine carries on over several frames.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    /// From 0 to 1.
    virtual float Progress() const = 0;
    bool IsDone() const { return _done; }
    /// Why the work failed; null when it did not.
    const std::exception_ptr& Failure() const { return _failure; }

    /// Raised once, when the work is done.
    Event<> completed;

protected:
    std::exception_ptr _failure;
    bool _done = false;
};

} // namespace Ruridid
