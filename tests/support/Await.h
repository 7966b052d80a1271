#pragma once

#include "core/async/Promise.h"
#include "support/TestApp.h"

#include <stdexcept>

namespace Ruridid {

/// Runs frames until the promise has completed, and gives its result or throws its failure.
template <class T>
T Await(TestApp& app, const Promise<T>& promise) {
    if (!app.RunUntil([&] { return promise.IsCompleted(); }, 120))
        throw std::runtime_error("The promise did not complete");
    return promise.GetResult();
}

} // namespace Ruridid
