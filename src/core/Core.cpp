/*
 * Enters the engine's classes and then the core framework's into the registry that the caller
 * passes in. Parts with a registering function of their own are added through it, and the
 * remaining few components are added here by type.
 */
#include "core/Core.h"

#include "core/analytics/TovuAnalytics.h"
#include "core/animation/ViewAnimators.h"
#include "core/async/PromiseExtension.h"
#include "core/async/PromiseSynchronizationContext.h"
#include "core/async/UiAwaiting.h"
#include "core/bootstrap/Bootstrap.h"
#include "core/components/SceneHelpers.h"
#include "engine/Engine.h"

namespace Ruridid {

void RegisterCore(Registry& registry) {
    RegisterEngine(registry);
    RegisterViewAnimators(registry);
    RegisterSceneHelpers(registry);
    registry.Add<TriggerEnter2DProxy, TriggerWaitProxy>();
    RegisterBootstrap(registry);
    RegisterAnalytics(registry);
    registry.Add<PromiseCompleteTrigger, PromiseSynchronizationContextComponent>();
}

} // namespace Ruridid
