#pragma once

#include "engine/base/Delegate.h"

#include <cstdint>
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
    /// How many jobs have been given so far: a mark for HasReported.
    uint64_t Given() const;
    /// Whether every job given before that mark has ended and reported; those given later do not count, so that a
    /// stream of new work cannot hold up what waits for the old.
    bool HasReported(uint64_t given) const;
    /// Blocks until every job has ended and reported.
    void Finish();

private:
    struct Pool;

    void Report();
    void FinishReporting();

    std::unique_ptr<Pool> _pool;
};

} // namespace Ruridid
