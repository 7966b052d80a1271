#include "shell/Shell.h"

#include "core/Core.h"
#include "shell/audio/ShellAudio.h"

namespace Ruridid {

void RegisterShell(Registry& registry) {
    RegisterCore(registry);
    RegisterShellAudio(registry);
}

} // namespace Ruridid
