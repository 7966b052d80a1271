#pragma once

namespace Ruridid {

class Registry;

/// Registers the map scene: its scenario and menu, the lessons and free play.
void RegisterMap(Registry& registry);

} // namespace Ruridid
