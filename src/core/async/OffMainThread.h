#pragma once

#include "core/async/Promise.h"
#include "engine/assets/Workers.h"

#include <memory>
#include <optional>

namespace Ruridid {

/// Runs `work` on a worker, where it must touch nothing but what it holds, and completes with what it returns, or
/// fails with what it throws, on the main thread in a later frame: for work long enough to hold a frame up.
template <class T>
Promise<T> RunOffMainThread(std::function<T()> work) {
    struct Outcome {
        std::optional<T> result;
        std::exception_ptr failure;
    };
    const PromiseCompletionSource<T> completion;
    const auto outcome = std::make_shared<Outcome>();
    Workers::Current().Run(
        [work = std::move(work), outcome] {
            try {
                outcome->result.emplace(work());
            } catch (...) {
                outcome->failure = std::current_exception();
            }
        },
        [completion, outcome] {
            if (outcome->failure)
                completion.promise.SetException(outcome->failure);
            else
                completion.SetResult(std::move(*outcome->result));
        });
    return completion.promise;
}

/// Lets a value go on a worker, as giving megabytes back to the system takes some milliseconds: a text, or the last
/// owner of a large model.
template <class T>
void ReleaseOffMainThread(T value) {
    Workers::Current().Run([held = std::make_shared<T>(std::move(value))]() mutable { held.reset(); });
}

} // namespace Ruridid
