#include "engine/Engine.h"

#include "engine/scene/Container.h"

namespace Ruridid {

void RegisterEngine(Registry& registry) {
    registry.Add<Scope>();
}

} // namespace Ruridid
