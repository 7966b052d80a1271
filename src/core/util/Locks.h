#pragma once

#include "core/util/Disposable.h"
#include "engine/base/Event.h"

#include <set>

namespace Ruridid {

/// One lock handed out by DisposeLocks.
using DisposeInstance = Disposable;

class IDisposeLocks {
public:
    virtual ~IDisposeLocks() = default;
    virtual Disposable Lock() = 0;
};

/// A counted lock: it is locked while any handle it gave out is still held. The handles may outlive it.
class DisposeLocks final : public IDisposeLocks, public Tracked {
public:
    /// Raised when IsLocked has changed.
    Event<> lockChanged;

    Disposable Lock() override;
    /// Unlocks at once; the handles given out so far lose their effect.
    void Clear();
    bool IsLocked() const { return _isLocked; }

private:
    void UpdateState();

    std::set<uint64_t> _queries;
    uint64_t _lastQuery = 0;
    bool _isLocked = false;
};

class ILocks {
public:
    virtual ~ILocks() = default;
    virtual void Lock(const void* key) = 0;
    virtual void UnLock(const void* key) = 0;
};

/// A lock held by keys, usually the holders' addresses. One UnLock releases a key however often it was locked.
class Locks final : public ILocks {
public:
    /// Raised when IsLocked has changed.
    Event<> lockChanged;

    void Lock(const void* key) override;
    void UnLock(const void* key) override;
    bool IsLocked() const { return !_queries.empty(); }

private:
    std::set<const void*> _queries;
};

} // namespace Ruridid
