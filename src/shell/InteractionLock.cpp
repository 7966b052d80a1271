/*
 * Whenever the locks report a change, looks up the raycasters afresh and switches those that do
 * not opt out.
 */
#include "shell/InteractionLock.h"

#include "engine/input/Raycaster.h"
#include "engine/scene/World.h"

namespace Ruridid {

InteractionLock::InteractionLock() {
    _locks.lockChanged += Bind(this, &InteractionLock::OnLockChanged);
}

void InteractionLock::OnLockChanged() {
    for (Raycaster* raycaster : World::Current().FindAll<Raycaster>()) {
        const auto* behaviour = raycaster->Object().Find<InteractionLockBehaviour>();
        if (!behaviour || behaviour->AllowLock())
            raycaster->SetEnabled(!_locks.IsLocked());
    }
    // Raised after the loop, so listeners find the raycasters already switched.
    lockChanged(_locks.IsLocked());
}

} // namespace Ruridid
