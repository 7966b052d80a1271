/*
 * Tracks the holders of a lock, by numbered handles or by the callers' keys, and raises
 * lockChanged only when the first holder arrives or the last one goes.
 */
#include "core/util/Locks.h"

namespace Ruridid {

Disposable DisposeLocks::Lock() {
    // Numbers are not reused, so a handle from before Clear cannot release a later lock.
    const uint64_t query = ++_lastQuery;
    DisposeInstance instance(Bind(this, [this, query] {
        _queries.erase(query);
        UpdateState();
    }));
    _queries.insert(query);
    UpdateState();
    return instance;
}

void DisposeLocks::Clear() {
    _queries.clear();
    UpdateState();
}

void DisposeLocks::UpdateState() {
    if (_isLocked == !_queries.empty())
        return;
    // Flipped before the event, so that handlers read the new state.
    _isLocked = !_isLocked;
    lockChanged();
}

void Locks::Lock(const void* key) {
    if (_queries.insert(key).second && _queries.size() == 1)
        lockChanged();
}

void Locks::UnLock(const void* key) {
    if (_queries.erase(key) && _queries.empty())
        lockChanged();
}

} // namespace Ruridid
