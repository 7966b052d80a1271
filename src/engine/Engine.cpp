#include "engine/Engine.h"

#include "engine/render/Render.h"
#include "engine/scene/Container.h"

namespace Ruridid {

void RegisterEngine(Registry& registry) {
    registry.Add<Scope>();
    RegisterRender(registry);
}

} // namespace Ruridid
