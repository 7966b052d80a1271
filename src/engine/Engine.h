#pragma once

namespace Ruridid {

class Registry;

/// Adds the engine's own components.
void RegisterEngine(Registry& registry);

} // namespace Ruridid
