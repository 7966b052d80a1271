#pragma once

namespace Ruridid {

class Registry;

/// Adds the game shell's classes, and those of the layers below.
void RegisterShell(Registry& registry);

} // namespace Ruridid
