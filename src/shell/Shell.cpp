#include "shell/Shell.h"

#include "core/Core.h"

namespace Ruridid {

void RegisterShell(Registry& registry) {
    RegisterCore(registry);
}

} // namespace Ruridid
