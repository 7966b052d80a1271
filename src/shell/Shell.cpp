#include "shell/Shell.h"

#include "core/Core.h"
#include "shell/audio/ShellAudio.h"
#include "shell/ui/SceneUtilities.h"

namespace Ruridid {

void RegisterShell(Registry& registry) {
    RegisterCore(registry);
    RegisterShellAudio(registry);
    RegisterSceneUtilities(registry);
}

} // namespace Ruridid
