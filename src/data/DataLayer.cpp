#include "data/DataLayer.h"

#include "data/content/RegisterContent.h"
#include "shell/Shell.h"

namespace Ruridid {

void RegisterDataLayer(Registry& registry) {
    RegisterShell(registry);
    RegisterContent(registry);
}

} // namespace Ruridid
