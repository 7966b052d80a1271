#pragma once

namespace Ruridid {

class Registry;

/// What the map offers to parents.
void RegisterServices(Registry& registry);

} // namespace Ruridid
