#include "core/Core.h"

#include "engine/Engine.h"

namespace Ruridid {

void RegisterCore(Registry& registry) {
    RegisterEngine(registry);
}

} // namespace Ruridid
