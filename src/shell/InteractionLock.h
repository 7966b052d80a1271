#pragma once

#include "core/util/Locks.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Switches all pointer input off while any flow holds a lock: the first lock disables every raycaster that is on an
/// active object, and the last release enables every one found then.
class InteractionLock : public Tracked {
public:
    InteractionLock();

    Disposable LockInteraction() { return _locks.Lock(); }

    Event<bool> lockChanged;

private:
    void OnLockChanged();

    DisposeLocks _locks;
};

/// With `_allowLock` off, keeps its object's raycasters working through an interaction lock.
class InteractionLockBehaviour : public Component {
public:
    bool AllowLock() const { return _allowLock; }

private:
    bool _allowLock = true;

    BOOST_DESCRIBE_CLASS(InteractionLockBehaviour, (Component), (), (), (_allowLock))
};

} // namespace Ruridid
