#pragma once

#include "engine/base/Delegate.h"

#include <memory>

namespace Ruridid {

/// Background threads for decoding. In a run on a virtual clock every job that reports back is finished by the start
/// of the next frame, so that the run repeats exactly; a job without a `done` may run on across frames, as it does
/// in real time. Jobs must end by themselves: waiting for a peer does not belong here.
class Workers : public Tracked {
public:
    Workers();
    ~Workers() override;

    static Workers& Current();

    /// Runs `work` off the main thread, where it must touch nothing but what it captured, and `done` on the main
    /// thread in a later frame. An exception from either is logged.
    void Run(std::function<void()> work, Action done = {});
    bool IsIdle() const;
    /// Blocks until every job has ended and reported.
    void Finish();

private:
    struct Pool;

    void Report();
    void FinishReporting();

    std::unique_ptr<Pool> _pool;
};

} // namespace Ruridid
