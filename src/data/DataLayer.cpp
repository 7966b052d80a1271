#include "data/DataLayer.h"

#include "shell/Shell.h"

namespace Ruridid {

void RegisterDataLayer(Registry& registry) {
    RegisterShell(registry);
}

} // namespace Ruridid
