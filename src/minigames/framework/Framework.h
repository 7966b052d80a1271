#pragma once

namespace Ruridid {

class Registry;

/// Adds the classes that all minigames share, and those of the layers below.
void RegisterFramework(Registry& registry);

} // namespace Ruridid
