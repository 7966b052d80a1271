/*
 * Hands one registry in turn to the registration functions of the shell, the content, the user
 * data and the project installers.
 */
#include "data/DataLayer.h"

#include "data/UserData.h"
#include "data/content/RegisterContent.h"
#include "data/installers/RootInstaller.h"
#include "shell/Shell.h"

namespace Ruridid {

void RegisterDataLayer(Registry& registry) {
    RegisterShell(registry);
    RegisterContent(registry);
    RegisterUserData(registry);
    RegisterProjectInstallers(registry);
}

} // namespace Ruridid
