#include "core/Core.h"

#include "core/async/PromiseExtension.h"
#include "core/async/PromiseSynchronizationContext.h"
#include "engine/Engine.h"

namespace Ruridid {

void RegisterCore(Registry& registry) {
    RegisterEngine(registry);
    registry.Add<PromiseCompleteTrigger, PromiseSynchronizationContextComponent>();
}

} // namespace Ruridid
