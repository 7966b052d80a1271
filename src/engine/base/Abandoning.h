#pragma once

#include <utility>

namespace Ruridid {

/// Marks the stretch in which a terminated flow's frame, or a destroyed object, is being freed. A guard whose
/// destructor has a visible effect (sending an event, lifting a lock) asks IsActive() and stays silent then.
class Abandoning {
public:
    /// False suspends the mark, for code that must run normally in the middle of such a stretch.
    explicit Abandoning(bool active = true) : _wasActive(std::exchange(_active, active)) {}
    Abandoning(const Abandoning&) = delete;
    Abandoning& operator=(const Abandoning&) = delete;
    ~Abandoning() { _active = _wasActive; }

    static bool IsActive() { return _active; }

private:
    static inline bool _active = false;
    bool _wasActive;
};

} // namespace Ruridid
